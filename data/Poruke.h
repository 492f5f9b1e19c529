// How messages and error reports reach the user. The data library and the business code call
// these; the widget layer installs the real handler at start-up and tests install their own.
// Without one a message goes to stderr.
#pragma once
#include <QString>
#include <exception>

namespace zorel {
class Greska;
}

namespace zorel::Poruke {

// Answers of the message dialog.
constexpr int IzlazKlikni = 5;
constexpr int IzlazDa = 6;
constexpr int IzlazNe = 7;
constexpr int IzlazOdustajem = 8;

// poruka() shows F_Poruka and returns its answer; obavestenje() is the plain system message
// box with one OK button and the application's title.
class RukovalacPorukama {
  public:
    virtual ~RukovalacPorukama() = default;
    virtual int poruka(int tip, int ikona, const QString& naslov, const QString& tekst) = 0;
    // The message dialog with a technical detail after the text (a driver's message, a path):
    // the dialog converts `tekst` for display and shows `detalj` as it stands. By default the
    // two joined, as one text.
    virtual int porukaSaDetaljem(int tip, int ikona, const QString& naslov, const QString& tekst,
                                 const QString& detalj) {
        return poruka(tip, ikona, naslov, tekst + detalj);
    }
    virtual void obavestenje(const QString& tekst, const QString& naslov) = 0;
    // An error report: `tekst` as TekstGreske writes it, `prikaz` the same report ready to be
    // shown (only the system's own texts converted; the technical detail as it stands). By
    // default a plain message box of `tekst`.
    virtual void izvestajOGresci(const QString& tekst, const QString& prikaz,
                                 const QString& naslov) {
        (void)prikaz;
        obavestenje(tekst, naslov);
    }
    // Whether the report of a refusal by the schema (a reference, a duplicate) may wait for the
    // failure message that follows it: that message then shows the engine's text below its own,
    // and the handler delivers a report nobody took (IsporuciOdlozeniIzvestaj) once the user's
    // action has ended. By default the report is shown at once.
    virtual bool odlazeIzvestaj() { return false; }
};

// Installs the handler (not owned); nullptr restores the one that only logs to stderr.
void postaviRukovaocaPorukama(RukovalacPorukama* r);
RukovalacPorukama& rukovalacPorukama();

// Shows the message dialog; returns 5, 6, 7 or 8. Title and text reach the handler as written
// (YUSCII or Unicode); the dialog converts them for display.
int PrikaziPoruku(int tip, int ikona, const QString& naslov, const QString& tekst);
// The same with a technical detail after the text, shown as it stands.
int PrikaziPoruku(int tip, int ikona, const QString& naslov, const QString& tekst,
                  const QString& detalj);
// An error message of a form's or class's own check: kind 4, image 4.
void PrikaziGresku(const QString& naslov, const QString& tekst);
// An error message whose text ends in the cause as OpisZaPrikaz gives it (already fit to show).
void PrikaziGresku(const QString& naslov, const QString& tekst, const QString& detalj);
// A plain message box (MsgBox).
void PrikaziObavestenje(const QString& tekst, const QString& naslov = QString());

// Reports the error being handled under the source label and member text.
void PrijaviGresku(const Greska& g, const QString& izvor, const QString& clan);
void PrijaviGresku(const std::exception& e, const QString& izvor, const QString& clan);
// A refusal's report that waits (see odlazeIzvestaj) is shown now; nothing when none waits.
void IsporuciOdlozeniIzvestaj();
// The text of that report.
QString TekstGreske(const QString& izvorGreske, const QString& opis, const QString& izvor,
                    const QString& clan);
// The report of `e` as it is shown: the description converted for display when the system
// wrote it (a Greska), everything else (source, label, member, computer, a technical detail,
// a foreign exception's text) as it stands.
QString TekstGreskeZaPrikaz(const std::exception& e, const QString& izvor, const QString& clan);

// The computer's name; empty when it cannot be read.
QString ImeRacunara();

}  // namespace zorel::Poruke
