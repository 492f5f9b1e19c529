/*
 * Helpers that carry a print from a database row to the output device. A print runs inside
 * Stampaj, reads its row with Tekst and Broj, fills the layout with Postavi and Prikazi, and gives
 * the laid-out pages to Predaj or PredajStampacu. A std::exception thrown on the way, such as the
 * one from Neuspeh, skips the rest of the print and ends in Stampaj's error report.
 */
#include "ui/report/OkvirStampe.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::okvirStampe {
namespace {

// Empty until postaviPredaju installs one. Predaj and PredajStampacu test it on each call, so a
// change takes effect with the next report.
Predaja& predaja() {
    static Predaja p;
    return p;
}

}  // namespace

QString UYu(const QString& t) { return modFont::WinUYu(modFont::UnicodeUWin(t)); }

// A year up to 1900 counts as not set: 30.12.1899 is valid for Qt but prints as an empty text.
bool ImaDatum(const QDateTime& d) { return d.isValid() && d.date().year() > 1900; }

QString Datum(const QDateTime& d) {
    return ImaDatum(d) ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString KratakDatum(const QDateTime& d) { return Datum(d); }

QString JedanRed(QString t) { return t.replace(kCrLf, QStringLiteral("\r")); }

QString Tekst(const RecordSet& rs, const char* polje) {
    // Without a current row there is nothing to read, so an empty set gives the default instead of
    // an error.
    if (!rs.IsOpen() || rs.Eof() || rs.BOF()) return {};
    const int i = rs.indeksPolja(s(polje));
    return i < 0 ? QString() : modStandardneFunkcije::DajTekstPolja(rs.value(i));
}

double Broj(const RecordSet& rs, const char* polje) {
    if (!rs.IsOpen() || rs.Eof() || rs.BOF()) return 0;
    const int i = rs.indeksPolja(s(polje));
    return i < 0 ? 0 : modStandardneFunkcije::DajBrojPolja(rs.value(i));
}

void Postavi(report::Izvestaj& r, const char* ime, const QString& tekst) {
    if (report::Objekat* o = r.objekat(s(ime))) o->tekst = tekst;
}

void PostaviAkoPostoji(report::Izvestaj& r, const char* ime, const QString& tekst) {
    if (report::Objekat* o = r.objekatAkoPostoji(s(ime))) o->tekst = tekst;
}

// The section is looked up first, without recording a miss, and wins when an object has the same
// name. Only a name that no section has goes on to objekat, which records it if it is missing
// there too.
void Prikazi(report::Izvestaj& r, const char* ime, bool prikazati) {
    if (report::Sekcija* sek = r.sekcijaAkoPostoji(s(ime)))
        sek->vidljiva = prikazati;
    else if (report::Objekat* o = r.objekat(s(ime)))
        o->vidljiv = prikazati;
}

void Neuspeh(const char* sta) { throw GreskaStampe(sta); }

void Stampaj(const QString& izvor, const QString& clan, const std::function<void()>& stampa) {
    try {
        stampa();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, izvor, clan);
    }
}

QString AdresaPravnogLica(const RecordSet& pl) {
    return modStampa::SpojiAdresu(UYu(Tekst(pl, "Pl_Adresa")), Tekst(pl, "Mes_Postanski_Broj"),
                                  UYu(Tekst(pl, "MES_NAZIV")));
}

void postaviPredaju(Predaja p) { predaja() = std::move(p); }

void Predaj(std::shared_ptr<report::StranicaModel> model, bool pregled) {
    if (predaja()) return predaja()(std::move(model), pregled);
    if (pregled) return Izv_Opsti::PrikaziIzvestaj(std::move(model), modStampa::TrenutniStampac());
    modStampa::StampajBezDijaloga(*model, modStampa::TrenutniStampac());
}

bool PredajStampacu(std::shared_ptr<report::StranicaModel> model) {
    if (predaja()) {
        predaja()(std::move(model), false);
        return true;
    }
    return modStampa::StampajBezDijaloga(*model, modStampa::TrenutniStampac());
}

}  // namespace zorel::okvirStampe
