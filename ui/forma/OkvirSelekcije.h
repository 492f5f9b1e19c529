// OkvirSelekcije: the selection dialog of a register ("Selekcija"), built from a list of field
// descriptors. Row fields (date range, reference chooser, number range, check box, text, list)
// stand in rows in their order, option groups (tri-state flags, posted flag, series) below or
// between them as frames. "Selektuj" checks the required fields and the dialog's own rule (its
// message shown, the dialog stays open), sets blnSelektovati and hands the typed result to
// izKontrola; "Osveži sve" puts every field that is not remembered back to its default and
// selects (or only clears, as "Poništi uslov"); the exit button runs the dialog's odustani and
// leaves blnSelektovati false. A dialog derives from it, puts its caller's values into
// the controls in uKontrole and reads the result back in izKontrola.
#pragma once
#include "ui/forma/VezaPolje.h"

#include <QDateTime>
#include <QDialog>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;

namespace zorel {

class DatumPolje;

struct OpcijaSelekcije {
    const char* ime;  // nullptr: the field's name, the option's place in the "Index" property
    QString natpis;
    int vrednost;
};

struct PoljeSelekcije {
    enum class Vrsta {
        Datumi,   // dtpOd and dtpDo side by side; invalid: no bound
        Veza,     // a label with its "..." chooser (partner, location, series, ...)
        Opcije,   // a frame of radio buttons, one value each (tri-state and posted flags)
        Potvrda,  // a check box
        Brojevi,  // two whole-number boxes (from, to), only digits typed; anything else reads as 0
        Tekst,    // a free text box
        // A read-only text box with its "..." button, the id in the box's "Tag"; the dialog
        // connects the button (dugme) to its own chooser.
        TekstVeza,
        Lista,  // a drop-down list of `stavke` (the dialog may fill it on load); first by default
        Vreme,  // a time of day "hh:mm:ss", 00:00:00 by default
    };
    Vrsta vrsta;
    const char* ime;  // the key of the result and the (first) control's name
    // The second control: the "to" box, the "..." button; the frame of options.
    const char* ime2 = nullptr;
    QString natpis = {};   // the row's caption, the frame's title of options
    QString natpis2 = {};  // between the pair ("Do:")
    VezaPolje::Izbor izbor = {};
    // Instead of "a set field is cleared, an empty one chosen".
    std::function<void(VezaPolje*)> klik = {};
    std::vector<OpcijaSelekcije> opcije = {};
    // Options: the value shown at first and after "Osveži sve"; a value of no option selects
    // the option of `inace` (-1: none, and the result keeps that value). Check box: 0 or 1.
    // Text: the text.
    int podrazumevano = 0;
    int inace = -1;
    QString podrazumevaniTekst = {};
    QStringList stavke = {};
    bool zapamceno = false;  // "Osveži sve" keeps it
    QString obavezno = {};   // the message when it is left empty; empty: optional
    bool dvaReda = false;    // dates: "to" on a row of its own, natpis2 its caption
};

using VrstaSelekcije = PoljeSelekcije::Vrsta;

struct OpisSelekcije {
    const char* ime;
    QString naslov = QStringLiteral("Selekcija");
    std::vector<PoljeSelekcije> polja;
    bool osveziSve = false;  // the "Osveži sve" button (cmdSve)
    QString natpisSve = QStringLiteral("Osveži sve");
    bool sveSelektuje = true;  // cmdSve also selects; false: it only puts the defaults back
    const char* imeIzlaza = "cmdIzlaz";
    QString natpisIzlaza = QStringLiteral("Izlaz");
    bool podesiIzgled = true;               // the standard look on load
    const char* okvir = nullptr;            // the fields stand in a frame of this name
    const char* okvirDugmadi = nullptr;     // the buttons stand in a frame of this name
    QDate bezDatuma = QDate(1899, 12, 30);  // the date boxes' lowest date, shown empty
    // The standard set-up on load: never, unless the user has just cancelled, always.
    enum class Podesavanje { Ne, AkoNijeOdustao, Uvek } podesiFormu = Podesavanje::AkoNijeOdustao;
    QString naslovPoruke = QStringLiteral("Selekcija");
};

// "Od dana:" dtpOd "Do:" dtpDo, side by side or on two rows.
PoljeSelekcije periodSelekcije(bool dvaReda = false);
// A reference field; `klik` instead of "a set field is cleared, an empty one chosen".
PoljeSelekcije vezaSelekcije(const char* ime, const char* dugme, const QString& natpis,
                             VezaPolje::Izbor izbor = {},
                             std::function<void(VezaPolje*)> klik = {});
// Runs a user's action of the dialog: an error it raises is reported under the dialog's and
// the member's names.
void radnjaSelekcije(QWidget* dijalog, const char* clan, const std::function<void()>& radnja);
// The "..." button calls the dialog's member; given the member's name, as a user's action.
template <class Dijalog>
std::function<void(VezaPolje*)> klikDijaloga(void (Dijalog::*f)(), const char* clan = nullptr) {
    return [f, clan](VezaPolje* v) {
        auto* d = dynamic_cast<Dijalog*>(v->window());
        if (!d) return;
        if (!clan) return (d->*f)();
        radnjaSelekcije(d, clan, [d, f] { (d->*f)(); });
    };
}
// "Da" (1), "Ne" (0) and "Nebitno" (2) in a frame titled `naslov`, their options named by
// `da`, `ne` and `nebitno`; "Nebitno" at first and for any other value; kept by "Osveži sve".
PoljeSelekcije trojnaSelekcije(const char* ime, const char* da, const char* ne, const char* nebitno,
                               const QString& naslov);
// A short selection: "Selektuj" and "Izađi", no standard look, the set-up on every load.
OpisSelekcije kratkaSelekcija(const char* ime, std::vector<PoljeSelekcije> polja);

// What the dialog gives back, typed by the field's kind.
class RezultatSelekcije {
  public:
    struct Raspon {
        QDateTime od, do_;
    };
    struct Brojevi {
        int od = 0, do_ = 0;
    };
    Raspon datumi(const char* ime) const;
    int id(const char* ime) const;  // a reference's id, 0: none
    QString naziv(const char* ime) const;
    QString oznaka(const char* ime) const;  // a reference's "Tag" as text
    int opcija(const char* ime) const;
    bool potvrda(const char* ime) const;
    Brojevi brojevi(const char* ime) const;
    QString tekst(const char* ime) const;  // a text box's text, a list's current item
    QTime vreme(const char* ime) const;

    std::map<QString, QVariantList> vrednosti;

  private:
    QVariant deo(const char* ime, int i) const;
};

class OkvirSelekcije : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool blnSelektovati MEMBER blnSelektovati)
  public:
    explicit OkvirSelekcije(OpisSelekcije opis, QWidget* parent = nullptr);

    bool blnSelektovati = false;

    // Once, on the first show at the latest: uKontrole, then the standard set-up.
    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;
    Q_INVOKABLE void cmdSelektuj_Click();
    Q_INVOKABLE void cmdSve_Click();
    Q_INVOKABLE void cmdIzlaz_Click();

    // The controls' values now.
    RezultatSelekcije rezultat() const;
    // The refusal's message of these values, empty when they may be taken.
    QString provera(const RezultatSelekcije& r) const;

    void postaviDatume(const char* ime, const QDateTime& od, const QDateTime& do_);
    void postaviVezu(const char* ime, const QVariant& id, const QString& naziv);
    // A reference whose "Tag" is not a plain id.
    void postaviOznaku(const char* ime, const QString& oznaka, const QString& naziv);
    void postaviOpciju(const char* ime, int vrednost);
    void postaviPotvrdu(const char* ime, bool da);
    void postaviBrojeve(const char* ime, int od, int do_);
    void postaviTekst(const char* ime, const QString& t);
    void postaviVreme(const char* ime, const QTime& t);
    // A list's items, the one of text `tekuca` current (else the first).
    void postaviListu(const char* ime, const QStringList& stavke, const QString& tekuca);
    VezaPolje* veza(const char* ime) const;
    // The "..." button of a reference field.
    QPushButton* dugme(const char* ime) const;

  protected:
    virtual void uKontrole() {}
    virtual void izKontrola(const RezultatSelekcije&) {}
    // The exit button's own work, before the dialog closes.
    virtual void odustani() {}
    // "Osveži sve": the fields not remembered back to their defaults, then (sveSelektuje) the
    // selection; a dialog whose button means something else overrides it.
    virtual void sve();
    // A rule over several fields: the message, or empty.
    virtual QString pravilo(const RezultatSelekcije&) const { return {}; }

  private:
    struct Kontrole {
        const PoljeSelekcije* polje;
        DatumPolje* od = nullptr;
        DatumPolje* do_ = nullptr;
        VezaPolje* veza = nullptr;
        std::vector<QRadioButton*> opcije;
        int poslednja = 0;  // the option value last set, kept when none is selected
        QCheckBox* potvrda = nullptr;
        QLineEdit* tekstOd = nullptr;
        QLineEdit* tekstDo = nullptr;
        QPushButton* dugme = nullptr;
        QComboBox* lista = nullptr;
        QTimeEdit* vreme = nullptr;
    };
    Kontrole* nadji(const char* ime) const;
    void podrazumevane(bool i_zapamcene);

    OpisSelekcije opis_;
    mutable std::vector<Kontrole> kontrole_;
    bool ucitan_ = false;
};

}  // namespace zorel
