// The editor's main window: the grid of the current loop between two tool bars, the loop's
// number, sampling time and description, the help of the current tool and the buttons of the
// live display and the measurement.
#pragma once

#include "Dialoge.h"
#include "Editor.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <memory>

class QAction;
class QDialog;
class QFocusEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace qvr {

class TAbout;
class TBildcache;
class TBildflaeche;
class TForm2;
class TForm3;
class TForm5;
class TForm6;
class TForm7;
class TForm9;
class TForm10;
class TForm13;
class TForm14;
struct TCell;
class TUpDown;

class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    // Runs the start-up (FormCreate). The window is neither shown nor centred yet.
    TForm1(TEditor& editor, TDialoge& dialoge, QWidget* parent = nullptr);
    ~TForm1() override;

    // The windows the main window opens; main creates them after it.
    TAbout* About = nullptr;
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm5* Form5 = nullptr;
    TForm6* Form6 = nullptr;
    TForm7* Form7 = nullptr; // "Drucken"
    TForm9* Form9 = nullptr;
    TForm10* Form10 = nullptr;
    TForm13* Form13 = nullptr; // "Wert ändern"
    TForm14* Form14 = nullptr; // "Bit ändern"

    // The parameter dialog of a module letter 'A'..'Z' (for S the time switch dialog); main
    // registers them. A letter without a dialog shows none.
    void SetzeModulDialog(char buchstabe, QDialog* dialog);

    // Controls.
    QWidget* ToolBar1 = nullptr;
    QWidget* ToolBar2 = nullptr;
    std::array<QToolButton*, 40> ToolButton{}; // by button number; no buttons 0, 29, 34, 37
    TBildflaeche* Image1 = nullptr;
    QLineEdit* edNum = nullptr;
    TUpDown* UpDown1 = nullptr;
    QLineEdit* edZeit = nullptr;
    QPlainTextEdit* RKBeschreibung = nullptr;
    QPlainTextEdit* HelpMemo = nullptr;
    QLabel* Logo = nullptr;
    QLineEdit* edMesszeit = nullptr;
    QPushButton* btDebug = nullptr;
    QPushButton* btDStop = nullptr;
    QPushButton* btMessen = nullptr;
    QPushButton* btMStop = nullptr;
    QPushButton* btnSUhr = nullptr;
    QPushButton* Button1 = nullptr; // "Ende"
    QTimer* ComTimer = nullptr;
    // The save dialog of the module table; it starts in the project folder with no name.
    TDateiDialog SaveTabDialog{"Modultabelle", "Modultabelle|*.mtb", "mtb", {}, {}, true};

    // Menu items.
    QAction* Neu1 = nullptr;
    QAction* LadenNeu = nullptr;
    QAction* SpeichernNeu = nullptr;
    QAction* LibraryLaden = nullptr;
    QAction* LibrarySpeichern = nullptr;
    QAction* Tabelle1 = nullptr;
    QAction* Einstellungen1 = nullptr;
    QAction* Ende1 = nullptr;
    QAction* Projektdaten1 = nullptr;
    QAction* Querverweis = nullptr;
    QAction* Editor1 = nullptr;
    QAction* Print = nullptr;
    QAction* Graphik1 = nullptr;
    QMenu* Designs = nullptr;
    QAction* About1 = nullptr;

    // Window border: single when the screen is more than 650 pixels high, none otherwise.
    static bool MitRahmen(int bildschirmHoehe);
    void SetzeRahmen(int bildschirmHoehe);

    // Empties the project and the loop fields and reloads the default texts (see TEditor).
    void InitRKreise(const TFehlerWeiter& weiter = {});

    // Tools.
    void ToolButtonClick(int nummer);
    // Loads the help file of the tool into HelpMemo; throws when it cannot be read.
    void ShowHelp(char code);
    // The button shown marked; 0 for none.
    int MarkierterKnopf() const { return markierterKnopf_; }

    // What a redraw does with a picture or tile that cannot be loaded: the editing operations
    // show its message. The loop pages throw it, so that it ends the print with its one
    // message, and pass over it when they show the loop from before again behind such an end.
    enum class TBildfehler
    {
        Zeigen,
        Werfen,
        Uebergehen
    };

    // The end of every editing operation, of loading and of every printed loop: modules as
    // obstacles, wires routed, the current loop redrawn.
    void NeuAufbauen(TBildfehler umgang = TBildfehler::Zeigen);
    // NeuAufbauen for the loop pages: the loop's fields show it first, so that they never hold
    // another loop's values, however far its drawing gets.
    void NeuAufbauenZumDruck(TBildfehler umgang);

    // Drawing of the grid. ZeichneAlles redraws the current loop, refreshes the loop's
    // sampling time and description fields and the "Library laden" item; a picture file that
    // cannot be loaded ends it, with the file's error message unless `umgang` says otherwise.
    void ZeichneAlles(TBildfehler umgang = TBildfehler::Zeigen);
    void ShowFileTitle(const std::string& name);
    void ZeichneFlaeche();
    // The picture and texts of the module whose head cell lies at pixel (x, y); throws when
    // its picture cannot be loaded.
    void ZeichneModul(int x, int y, char buchstabe);
    void ZeichneErrRahmen(int x, int y);
    // The marked area of w x h cells from pixel (x, y).
    void ZeichneSelRahmen(int x, int y, int w, int h);
    // The wire tile of routing cell (x, y); throws when the tile cannot be loaded.
    void ZeichneVBind(int x, int y);
    // Clears the picture at start-up; later calls do nothing.
    void ImagePaint();

    // Menus.
    void OnDesignClick(QAction* item);
    void About1Click();
    // "Einstellungen": the display settings, then the loop redrawn with them.
    void Einstellungen1Click();
    // "Projektdaten".
    void Projektdaten1Click();
    // "Querverweis": the cross-reference list in the results window.
    void QuerverweisClick();
    // "Editor": the signal editor; after it closed, every signal module gets the text of its kind
    // and number, which the grid shows from its next redraw.
    void Editor1Click();
    // "Drucken ": the printed documentation.
    void Print1Click();
    // "Graphik": the trend graph window, modally; the live display and logging go on meanwhile.
    void Graphik1Click();

    // "Tabelle erzeugen": the table when no output channel is driven twice, otherwise the
    // list of the marked cells in the results window.
    void Tabelle1Click();
    // Generates the table and its checksum; with `speichern`, saves it where the user chooses.
    // True when some loop was written and the state total fits Datenspeicher.
    bool ErzeugeModulTabelle(bool speichern);

    // "Regelkreise speichern?" before the project is replaced or the editor ends. False when
    // the user asked for the save and it did not happen (its dialog cancelled, a file not
    // written): the changes are then still unsaved and the caller stops.
    bool AskSave();
    // Project files: "Speichern", "Laden" and "Neu". "Speichern" says whether the project was
    // written whole.
    bool SpeichernNeuClick();
    void LadenNeuClick();
    void Neu1Click();
    // The loop library: the current loop into a file of its own, or such a file into the
    // current loop when it is empty.
    void Libraryspeichern1Click();
    void Libraryladen1Click();
    void EndeClick();

    // The mouse pointer lies over the grid.
    bool OnImage() const;

    // Clicks on the grid: the current tool applied to the cell under the mouse (bound to the
    // click and to the double click of the grid), and the release of a mouse button.
    void Image1DblClick();
    void Image1MouseUp();
    // The defaults of a new module in the cell under the mouse (NeuesModul), then its dialog.
    void DatenEingabe(bool NeuesModul);

    // Keys, as the window sees them before its controls: virtual key codes; a handler that
    // sets the key to 0 keeps it from the focused control.
    void FormKeyDown(std::uint16_t& Key, Qt::KeyboardModifiers Shift);
    void FormKeyPress(QChar& Key);
    void FormKeyUp(std::uint16_t& Key, Qt::KeyboardModifiers Shift);
    // True when the key is not to move the focus between the controls.
    bool CMDialogKey(std::uint16_t Key) const;

    // The fields of the current loop.
    void edNumChange();
    void edNumExit();
    void edZeitChange();
    void edZeitExit();
    void RKBeschreibungChange();

    // The connection tool: a click on the cell under the mouse chooses the source or the
    // target of a wire. The click handler calls it for tool "0" after setting Modified.
    void VerbindungKlick();
    // The mouse moved to pixel (X, Y) of the grid picture with `knoepfe` held: it takes the
    // keyboard focus to the help memo, follows the cell under the mouse and rebuilds the
    // grid's tooltip when it enters another one, and runs the step of the connect tool and the
    // module drag (rubber band, entering a connection, moving a module).
    void PBMouseOver(Qt::MouseButtons knoepfe, int X, int Y);
    // The mouse moved over the window outside its controls.
    void FormMouseMove();
    // Ends a wire being drawn, a connection not yet entered or a drag, and erases the rubber
    // band (Esc over the grid). The caller redraws the loop.
    void VerbindungAbbrechen();

    // Attached to the runtime's process image: the live display ("Debug" and its "Stop", with
    // "SUhr"), the measurement logging ("Messen" and its "Stop", the interval field) and the
    // 500 ms timer they share.
    void DebugClick();
    void DStopClick();
    void btnSUhrClick();
    void btMessenClick();
    void btMStopClick();
    void edMesszeitChange();
    void ComStart();
    void ComStop();
    // One tick: the live redraw, then the measurement step.
    void ComTimerTimer();
    // The live value of the cell whose corner is pixel (x, y) of the grid, written from
    // (x + 33, y) in the grid's font; ZeichneAlles calls it for every cell in debug mode.
    void ZeichneDebug(int x, int y, char buchstabe);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void FormCreate();
    void BaueFenster();
    void BaueWerkzeugleisten(QWidget* flaeche);
    void BaueMenue();
    void BaueDesignMenue();
    void ZeigeMarken();
    void ZeichneKreis();
    void ZeichneTexte(int kreis);
    // Shows a data file error and lets start-up go on behind it.
    void ZeigeFehler(const std::exception& fehler);

    // Shows the parameter dialog of the letter modally, when one is registered.
    void ZeigeModulDialog(char buchstabe);
    // The tools of the click handler.
    void TextKlick();
    void ModulLoeschenKlick(const TCell& zelle);
    void BereichKlick();
    void PinWiresKlick();
    void PlatzierKlick(const TCell& zelle);
    // The help of the module under the mouse; an empty memo over an empty cell.
    void HilfeUnterMaus();
    void VerbindeMaus();
    // The tooltip of the cell under the mouse.
    void ZeigeHinweis();
    // A key event that reached the window; true when it goes no further.
    bool Taste(QKeyEvent& event);
    void VerbindeKreisfelder();
    // The sampling time and the description of the loop in their fields.
    void ZeigeKreisfelder(int kreis);
    // The sampling time field as an integer; false after the conversion error was shown.
    bool LiesAbtastzeit(int& v);
    void FeldVerlassen(const QObject* feld, const QFocusEvent& event);
    void VerbindeOnline();
    // The force dialog of the module in the cell, in debug mode.
    void Erzwinge(const TCell& zelle);
    // True while the runtime runs the table the live display was attached to; otherwise the
    // live display ends as by its "Stop" and the mismatch message says why.
    bool BleibtAngebunden();
    // A project replaced by "Laden", "Neu" or "Library laden" is not the one "Debug" compared:
    // the live display ends as by its "Stop". Logging goes on.
    void BeendeLiveAnzeige();

    TEditor& ed_;
    TDialoge& dialoge_;
    std::array<QDialog*, 26> modulDialoge_{}; // by letter, 'A' first
    int markierterKnopf_ = 0;
    bool bildVorbereitet_ = false;
    // A tick whose message box is open lets the ticks behind it pass, so that a failing file or
    // picture does not stack up one box per tick.
    bool tickLaeuft_ = false;
    std::unique_ptr<TBildcache> bilder_;
};

} // namespace qvr
