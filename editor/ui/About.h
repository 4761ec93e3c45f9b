// "About": the program's name, its file version and the logo. Closed with its close box.
#pragma once

#include <QDialog>

#include <string>

class QLabel;

namespace qvr {

class TAbout : public QDialog
{
    Q_OBJECT
public:
    // `progDir`: the folder the logo lies in.
    explicit TAbout(const std::string& progDir, QWidget* parent = nullptr);

    QLabel* lbName = nullptr;
    QLabel* lbVersionText = nullptr; // "Version: "
    QLabel* lbVersion = nullptr;
    QLabel* Logo = nullptr;
};

} // namespace qvr
