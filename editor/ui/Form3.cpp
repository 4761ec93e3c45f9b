/*
 * Shows the core's signal table in a Qt table view and lets the user type descriptions into it.
 * TSignalModell maps the view's rows to the core's rows below its fixed rows, reads cells from
 * Cp1252, and hands typed text to the core through SetzeBeschreibung. TForm3 builds the view, one
 * radio button per signal group, and the OK button. On showing, the core fills its table first and
 * then the model is reset. Any open cell editor is committed before the group changes and before
 * the dialog finishes, so the core always receives the typed text before it acts.
 */
#include "Form3.h"

#include "Dialoge.h"
#include "Editor.h"
#include "QtText.h"
#include "Schriften.h"
#include "Signaleditor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace qvr {
namespace {

// The cell editor takes no more than the table shows.
class TBeschreibungDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The editor's length limit is the number of characters a description cell shows,
    // BeschreibungAngezeigt. It is set only when the default editor is a QLineEdit, which is the
    // editor created for string data.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* zeile = qobject_cast<QLineEdit*>(editor)) {
            zeile->setMaxLength(BeschreibungAngezeigt);
        }
        return editor;
    }
};

QString Text(std::string_view text)
{
    // The length is narrowed to int for QString::fromUtf8, so the view need not end in a
    // terminating zero.
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// The grid's font; where it is not installed a narrow one keeps four-digit numbers inside the
// 32 pixels of the first column and the longest group inside the radio group.
QFont GitterSchrift(const TGitter& gitter)
{
    return SchriftOderErsatz(Text(gitter.Schriftart), gitter.Schriftgroesse, SchmaleSchrift);
}

} // namespace

TSignalModell::TSignalModell(TSignaleditor& kern, QObject* parent) : QAbstractTableModel(parent), kern_(kern)
{
}

// The core's fixed rows sit above the model, so model row 0 is core row FesteZeilen(). For
// example, with one fixed row, model row 4 is core row 5.
int TSignalModell::Zeile(const QModelIndex& index) const
{
    return index.row() + kern_.sgEdit().FesteZeilen();
}

int TSignalModell::rowCount(const QModelIndex& parent) const
{
    // The model is flat: any valid parent has no children.
    return parent.isValid() ? 0 : kern_.sgEdit().Zeilen() - kern_.sgEdit().FesteZeilen();
}

int TSignalModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kern_.sgEdit().Spalten();
}

QVariant TSignalModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    const TGitter& gitter = kern_.sgEdit();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Zelle takes the column first and then the row. The core keeps Cp1252 bytes, so the text
        // is converted for display and for the cell editor alike.
        return VonCp1252(gitter.Zelle(index.column(), Zeile(index)));
    case Qt::BackgroundRole:
        // Fixed cells are painted in the button colour. Other cells keep the view's own
        // background.
        if (gitter.IstFest(index.column(), Zeile(index))) {
            return QApplication::palette().button();
        }
        return {};
    default:
        return {};
    }
}

QVariant TSignalModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        // The core's row 0 holds the column headings, which is why it is left out of the model's
        // rows.
        return VonCp1252(kern_.sgEdit().Zelle(section, 0));
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TSignalModell::flags(const QModelIndex& index) const
{
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    // Fixed cells are enabled but neither selectable nor editable, so AllEditTriggers never opens
    // an editor on them.
    if (kern_.sgEdit().IstFest(index.column(), Zeile(index))) {
        return Qt::ItemIsEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool TSignalModell::setData(const QModelIndex& index, const QVariant& wert, int role)
{
    // Editability is checked through flags, so a fixed cell is refused even when setData is called
    // directly.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) {
        return false;
    }
    // Only the core row goes to the core, not the column.
    kern_.SetzeBeschreibung(Zeile(index), NachCp1252(wert.toString()));
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

// An empty reset pair is enough: views drop everything and ask the model again for its counts and
// cells after the core has refilled its table.
void TSignalModell::Neu()
{
    beginResetModel();
    endResetModel();
}

// The window works on the editor's TSignaleditor by reference and does not own it.
TForm3::TForm3(TEditor& ed, QWidget* parent) : QDialog(parent), kern_(ed.Signaleditor)
{
    setWindowTitle("Signaleditor");
    setFixedSize(567, 623);
    const TGitter& gitter = kern_.sgEdit();
    // The dialog gets the grid's font as well, so the radio buttons use the same narrow font the
    // group box is sized for.
    setFont(GitterSchrift(gitter));

    sgEdit = new QTableView(this);
    sgEdit->setGeometry(8, 8, 385, 573);
    sgEdit->setFont(GitterSchrift(gitter));
    sgEdit->setTextElideMode(Qt::ElideNone);
    Modell = new TSignalModell(kern_, this);
    sgEdit->setModel(Modell);
    sgEdit->setItemDelegate(new TBeschreibungDelegate(sgEdit));
    // Grid lines are shown only when the core's grid has a positive line width.
    sgEdit->setShowGrid(gitter.Linienbreite > 0);
    sgEdit->setSelectionMode(QAbstractItemView::SingleSelection);
    // The cell editor opens as soon as a description cell becomes the current one.
    sgEdit->setEditTriggers(QAbstractItemView::AllEditTriggers);
    sgEdit->verticalHeader()->hide();
    sgEdit->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row gets row 0's height, and the header is one pixel taller, so the grid looks like
    // the core's layout.
    sgEdit->verticalHeader()->setDefaultSectionSize(gitter.ZeilenHoehe(0));
    sgEdit->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgEdit->horizontalHeader()->setHighlightSections(false);
    sgEdit->horizontalHeader()->setFixedHeight(gitter.ZeilenHoehe(0) + 1);
    for (int spalte = 0; spalte < gitter.Spalten(); ++spalte) {
        sgEdit->setColumnWidth(spalte, gitter.SpaltenBreite(spalte));
    }
    sgEdit->setAccessibleName("Signale");

    RadioGroup1 = new QGroupBox("Signal Gruppe", this);
    // Wide enough for its longest item, "analoges internes Signal", in the grid's font.
    RadioGroup1->setGeometry(400, 34, 156, 201);
    auto* spalte = new QVBoxLayout(RadioGroup1);
    spalte->setSpacing(2);
    spalte->setContentsMargins(4, 4, 2, 4);
    Gruppen = new QButtonGroup(this);
    for (std::size_t i = 0; i < SignalGruppen.size(); ++i) {
        auto* knopf = new QRadioButton(Text(SignalGruppen[i].Text), RadioGroup1);
        // A button's id is its index in SignalGruppen, so checkedId and the core's Gruppe() count
        // the same way.
        Gruppen->addButton(knopf, static_cast<int>(i));
        spalte->addWidget(knopf);
    }
    // Only the user's click: checking an item for printing writes nothing back.
    connect(Gruppen, &QButtonGroup::idClicked, this, &TForm3::RadioGroup1Click);

    btOK = new QPushButton("OK", this);
    btOK->setGeometry(448, 552, 57, 25);
    connect(btOK, &QPushButton::clicked, this, &TForm3::btOkClick);
}

int TForm3::ItemIndex() const
{
    return Gruppen->checkedId();
}

void TForm3::showEvent(QShowEvent* event)
{
    // The core fills the table before ZeigeGruppe resets the model; the reverse order would show
    // the old contents.
    kern_.Zeigen();
    ZeigeGruppe();
    QDialog::showEvent(event);
}

void TForm3::ZeigeGruppe()
{
    // button() returns null for an id with no button, and then the check state is left as it is.
    if (QAbstractButton* knopf = Gruppen->button(kern_.Gruppe())) {
        knopf->setChecked(true);
    }
    Modell->Neu();
}

void TForm3::UebernimmEingabe()
{
    // Leaving the current cell hands an open cell editor's text to the model.
    sgEdit->setCurrentIndex({});
}

void TForm3::RadioGroup1Click(int index)
{
    // The open editor's text must reach the table of the group it was typed for, before the core
    // switches to the new group.
    UebernimmEingabe();
    kern_.RadioGroup1Click(index);
    ZeigeGruppe();
}

void TForm3::WaehleZumDruck(int g)
{
    // No input is committed here, which matches the header's rule that printing writes nothing
    // back.
    kern_.WaehleZumDruck(g);
    ZeigeGruppe();
}

void TForm3::btOkClick()
{
    done(mrOk);
}

void TForm3::FormClose()
{
    UebernimmEingabe();
    kern_.FormClose();
}

void TForm3::done(int ergebnis)
{
    // OK, accept and reject all end up here, so FormClose commits and writes back before the
    // dialog closes, whichever way it closes.
    FormClose();
    QDialog::done(ergebnis);
}

} // namespace qvr
