// The editor ended by the system ends at once and asks nothing, also with unsaved loops and with
// a modal dialog open: a script's kill must not leave it waiting for an answer.
#include "Editorfenster.h"
#include "Signalbehandlung.h"

#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct TFall
{
    const char* Name;
    bool DialogOffen;
};

void PrintTo(const TFall& f, std::ostream* os)
{
    *os << f.Name;
}

class Form1BeendenTest : public qvr::test::TEditorfensterTest, public ::testing::WithParamInterface<TFall>
{
protected:
    qvr::test::TSignalbehandlung signale;
};

TEST_P(Form1BeendenTest, ASignalEndsTheEditorWithUnsavedLoopsWithoutAQuestion)
{
    editor->Modified = true;
    form->show();
    bool dialogBeendet = false;
    QTimer::singleShot(0, form.get(), [&] {
        ASSERT_EQ(std::raise(SIGTERM), 0);
        if (GetParam().DialogOffen) {
            QDialog dialog(form.get());
            dialog.exec();
            dialogBeendet = true;
        }
    });
    QTimer waechter;
    waechter.setSingleShot(true);
    QObject::connect(&waechter, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    waechter.start(5000);

    EXPECT_EQ(QCoreApplication::exec(), 0) << "the signal, not the guard, ended the loop";
    EXPECT_EQ(dialogBeendet, GetParam().DialogOffen) << "the modal dialog's loop ended with it";
    EXPECT_EQ(dialoge.Protokoll, std::vector<QString>{}) << "no question was asked";
}

INSTANTIATE_TEST_SUITE_P(Faelle, Form1BeendenTest,
                         ::testing::Values(TFall{"MainWindowOnly", false}, TFall{"ModalDialogOpen", true}),
                         [](const ::testing::TestParamInfo<TFall>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
