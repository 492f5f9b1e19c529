/*
 * Passes messages and error reports to one installed handler, or to a stderr fallback when there
 * is none. Message texts go through unchanged; an error is first written out twice, as the plain
 * report and as the report for display. A refusal's report can be held in a single slot: the next
 * message of kind 4 takes its technical detail and drops the rest, while a second refusal or
 * IsporuciOdlozeniIzvestaj delivers it. The handler pointer and the slot are plain globals without
 * a lock, so the calls belong on one thread.
 */
#include "data/Poruke.h"

#include "data/Greska.h"
#include "data/TehnickaGreska.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <cstdio>
#include <optional>
#include <utility>

namespace zorel::Poruke {
namespace {

// Without a user interface (tools, tests that install none) a message goes to stderr.
class RukovalacZaStderr : public RukovalacPorukama {
  public:
    int poruka(int tip, int ikona, const QString& naslov, const QString& tekst) override {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(naslov), qUtf8Printable(tekst));
        // Nobody can answer here, so the caller gets the plain acknowledgement (5) and not a yes
        // or a no.
        return IzlazKlikni;
    }
    void obavestenje(const QString& tekst, const QString& naslov) override {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(naslov), qUtf8Printable(tekst));
    }
};

// Not owned: whoever installs a handler must install another, or nullptr, before destroying it.
RukovalacPorukama* instaliran = nullptr;

// A refusal's report waiting for the failure message that follows it.
struct Odlozeni {
    QString tekst, prikaz, naslov;
    QString detalj;  // the engine's text, as it stands
};
std::optional<Odlozeni> odlozeni;

// The detail a failure message shows below its text: the waiting refusal's, taken.
QString uzmiDetalj(int tip) {
    // A message of another kind leaves the report waiting for a later failure message.
    if (tip != 4 || !odlozeni) return QString();
    const QString detalj = QStringLiteral("\n\n") + odlozeni->detalj;
    // Taking the detail discards the whole report, so IsporuciOdlozeniIzvestaj will not show the
    // same refusal again.
    odlozeni.reset();
    return detalj;
}

QString imeAplikacije() { return QCoreApplication::applicationName(); }

}  // namespace

void postaviRukovaocaPorukama(RukovalacPorukama* r) { instaliran = r; }

RukovalacPorukama& rukovalacPorukama() {
    static RukovalacZaStderr podrazumevani;
    return instaliran ? *instaliran : podrazumevani;
}

// The texts go to the handler as they stand; the dialog converts them for display.
int PrikaziPoruku(int tip, int ikona, const QString& naslov, const QString& tekst) {
    const QString detalj = uzmiDetalj(tip);
    // A taken detail begins with two line breaks, so it is non-empty even when the engine gave no
    // text; empty means nothing was taken.
    if (!detalj.isEmpty())
        return rukovalacPorukama().porukaSaDetaljem(tip, ikona, naslov, tekst, detalj);
    return rukovalacPorukama().poruka(tip, ikona, naslov, tekst);
}

int PrikaziPoruku(int tip, int ikona, const QString& naslov, const QString& tekst,
                  const QString& detalj) {
    return rukovalacPorukama().porukaSaDetaljem(tip, ikona, naslov, tekst,
                                                detalj + uzmiDetalj(tip));
}

void PrikaziGresku(const QString& naslov, const QString& tekst) {
    PrikaziPoruku(4, 4, naslov, tekst);
}

void PrikaziGresku(const QString& naslov, const QString& tekst, const QString& detalj) {
    PrikaziPoruku(4, 4, naslov, tekst, detalj);
}

void PrikaziObavestenje(const QString& tekst, const QString& naslov) {
    rukovalacPorukama().obavestenje(tekst, naslov.isEmpty() ? imeAplikacije() : naslov);
}

QString TekstGreske(const QString& izvorGreske, const QString& opis, const QString& izvor,
                    const QString& clan) {
    return izvorGreske + QStringLiteral("\r\n") + QStringLiteral("<br>") + u'[' + izvor +
           QStringLiteral("]  ") + clan + QStringLiteral(" [on ") + ImeRacunara() + u'\r' + opis;
}

QString TekstGreskeZaPrikaz(const std::exception& e, const QString& izvor, const QString& clan) {
    const auto* g = dynamic_cast<const Greska*>(&e);
    return TekstGreske(g ? g->izvor() : QString(), OpisZaPrikaz(e), izvor, clan);
}

void IsporuciOdlozeniIzvestaj() {
    if (!odlozeni) return;
    // The slot is emptied before the handler runs, so a message or error raised while the report
    // is being shown cannot take or deliver it again.
    const Odlozeni o = *std::exchange(odlozeni, std::nullopt);
    rukovalacPorukama().izvestajOGresci(o.tekst, o.prikaz, o.naslov);
}

void PrijaviGresku(const Greska& g, const QString& izvor, const QString& clan) {
    QString tekst = TekstGreske(g.izvor(), g.opis(), izvor, clan);
    QString prikaz = TekstGreskeZaPrikaz(g, izvor, clan);
    const auto* t = dynamic_cast<const TehnickaGreska*>(&g);
    // Waiting needs the handler's consent, because it is the handler that later delivers a report
    // nobody took.
    if (t && t->odbijeno() && rukovalacPorukama().odlazeIzvestaj()) {
        // There is room for one report: an earlier one is shown now, since the assignment below
        // would lose it.
        IsporuciOdlozeniIzvestaj();
        odlozeni = Odlozeni{std::move(tekst), std::move(prikaz), imeAplikacije(), t->detalj()};
        return;
    }
    rukovalacPorukama().izvestajOGresci(tekst, prikaz, imeAplikacije());
}

void PrijaviGresku(const std::exception& e, const QString& izvor, const QString& clan) {
    // The overload is chosen by the static type, so a Greska caught as std::exception is sent to
    // its own overload here, which keeps its source and may hold the report back.
    if (const auto* g = dynamic_cast<const Greska*>(&e)) return PrijaviGresku(*g, izvor, clan);
    rukovalacPorukama().izvestajOGresci(
        TekstGreske(QString(), QString::fromUtf8(e.what()), izvor, clan),
        TekstGreskeZaPrikaz(e, izvor, clan), imeAplikacije());
}

QString ImeRacunara() { return QSysInfo::machineHostName(); }

void PrikaziOpisGreske(const std::exception& e) {
    const auto* g = dynamic_cast<const Greska*>(&e);
    rukovalacPorukama().izvestajOGresci(g ? g->opis() : QString::fromUtf8(e.what()),
                                        OpisZaPrikaz(e), imeAplikacije());
}

void PrikaziTehnickiTekst(const QString& tekst) {
    rukovalacPorukama().izvestajOGresci(tekst, tekst, imeAplikacije());
}

}  // namespace zorel::Poruke
