// "Signaleditor": the texts of one group of signals in a table, per signal its number, its name
// and its description, the only column that takes input. The table and its group belong to the
// editor's core (TSignaleditor); this window shows them, passes the typed descriptions on and
// writes them back when the group changes and when it closes, in any way.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QTableView;

namespace qvr {

class TEditor;
class TSignaleditor;

// The core's table as Qt's views see it: the heading row becomes the header, the rows below
// become the model's rows, and the fixed columns take no input.
class TSignalModell : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TSignalModell(TSignaleditor& kern, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& wert, int role) override;

    // The core's table was filled anew.
    void Neu();

private:
    int Zeile(const QModelIndex& index) const;

    TSignaleditor& kern_;
};

class TForm3 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm3(TEditor& ed, QWidget* parent = nullptr);

    QTableView* sgEdit = nullptr;
    QGroupBox* RadioGroup1 = nullptr; // "Signal Gruppe"
    QButtonGroup* Gruppen = nullptr;  // its items, by group index
    QPushButton* btOK = nullptr;
    TSignalModell* Modell = nullptr;

    // The item of the radio group that is checked; -1 for none.
    int ItemIndex() const;

    void RadioGroup1Click(int index);
    void btOkClick();
    void FormClose();
    // The printed signal lists: group g becomes the shown one, its item checked, the table
    // filled; nothing is written back.
    void WaehleZumDruck(int g);

    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A description still being typed goes into the table first.
    void UebernimmEingabe();
    void ZeigeGruppe();

    TSignaleditor& kern_;
};

} // namespace qvr
