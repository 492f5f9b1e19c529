#include "data/Poruke.h"

#include "data/Greska.h"
#include "data/TehnickaGreska.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <cstdio>

namespace zorel::Poruke {
namespace {

// Without a user interface (tools, tests that install none) a message goes to stderr.
class RukovalacZaStderr : public RukovalacPorukama {
  public:
    int poruka(int tip, int ikona, const QString& naslov, const QString& tekst) override {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(naslov), qUtf8Printable(tekst));
        return IzlazKlikni;
    }
    void obavestenje(const QString& tekst, const QString& naslov) override {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(naslov), qUtf8Printable(tekst));
    }
};

RukovalacPorukama* instaliran = nullptr;

QString imeAplikacije() { return QCoreApplication::applicationName(); }

}  // namespace

void postaviRukovaocaPorukama(RukovalacPorukama* r) { instaliran = r; }

RukovalacPorukama& rukovalacPorukama() {
    static RukovalacZaStderr podrazumevani;
    return instaliran ? *instaliran : podrazumevani;
}

// The texts go to the handler as they stand; the dialog converts them for display.
int PrikaziPoruku(int tip, int ikona, const QString& naslov, const QString& tekst) {
    return rukovalacPorukama().poruka(tip, ikona, naslov, tekst);
}

int PrikaziPoruku(int tip, int ikona, const QString& naslov, const QString& tekst,
                  const QString& detalj) {
    return rukovalacPorukama().porukaSaDetaljem(tip, ikona, naslov, tekst, detalj);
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

void PrijaviGresku(const Greska& g, const QString& izvor, const QString& clan) {
    rukovalacPorukama().izvestajOGresci(TekstGreske(g.izvor(), g.opis(), izvor, clan),
                                        TekstGreskeZaPrikaz(g, izvor, clan), imeAplikacije());
}

void PrijaviGresku(const std::exception& e, const QString& izvor, const QString& clan) {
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
