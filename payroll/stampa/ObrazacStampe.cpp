/*
 * Shared steps of the payroll prints: settle which run is meant, load it, gather the payer and
 * account texts, and hand the finished pages over for preview or printing. ResiObracun belongs
 * before UcitajObracun, since it replaces an id of 0 or less with the chosen one. A missing run or
 * payer goes to okvirStampe::Neuspeh, while a missing salary account gives only empty texts.
 */
#include "payroll/stampa/ObrazacStampe.h"

#include "core/Izbori.h"
#include "core/modDatumi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "ui/report/OkvirStampe.h"
#include "ui/report/modStampa.h"

namespace zorel::stampaPlata {

using okvirStampe::Tekst;
using okvirStampe::UYu;

void UcitajObracun(clsObracunPlata_BUS& o, int lngOpId) {
    // Vidi has to come first, because the second test looks at the row it reads; that test catches
    // a read that succeeded without finding one.
    if (!o.Vidi(lngOpId) || !modStandardneFunkcije::ImaTekuciSlog(o.rsJedno))
        okvirStampe::Neuspeh("Obra~un plata");
}

QDateTime DatumPolja(const RecordSet& rs, const char* polje) {
    return modStandardneFunkcije::DajDatumPolja(rs.value(QLatin1String(polje)));
}

int IzaberiObracun() {
    const std::unique_ptr<QObject> f = modMetod::PrikaziIzbor(s("F_Obracun_Plata_Izbor"));
    // No form and a form without a usable Op_Id both come out as 0, which ResiObracun takes as
    // nothing chosen.
    return f ? f->property("Op_Id").toInt() : 0;
}

bool ResiObracun(int& lngOpId) {
    if (lngOpId <= 0) lngOpId = IzaberiObracun();
    return lngOpId > 0;
}

Platilac UcitajPlatioca() {
    const RecordSet pl = modStampa::PravnoLiceFirme();
    if (!pl.IsOpen() || pl.RecordCount() == 0) okvirStampe::Neuspeh("Pravno lice firme");
    Platilac p;
    p.plId = int(okvirStampe::Broj(pl, "Pl_Id"));
    p.naziv = UYu(Tekst(pl, "Pl_Naziv"));
    p.maticniBroj = UYu(Tekst(pl, "Pl_Maticni_Broj").trimmed());
    p.pib = UYu(Tekst(pl, "Pl_PIB"));
    p.sediste = UYu(Tekst(pl, "MES_NAZIV"));
    p.sifraDelatnosti = UYu(Tekst(pl, "Pl_Sifra_Delatnosti"));
    p.adresa = okvirStampe::AdresaPravnogLica(pl);
    return p;
}

RacunZaPlatu RacunZaPlate(int plId, int flId) {
    clsTekuciRacun tr;
    tr.Izlistaj(plId, flId);
    RecordSet& l = tr.rsLista;
    if (!l.IsOpen()) return {};
    l.setFilter(s("Tr_Za_Platu = 1"));
    // The move follows the filter so that the cursor stands on the first account that passes it;
    // Eof then means none is marked.
    l.MoveFirst();
    if (l.Eof()) return {};
    return {UYu(Tekst(l, "Tr_Broj")), UYu(Tekst(l, "Banka"))};
}

QString MesecIGodina(const QDateTime& opMesec) {
    const QDate d = opMesec.date();
    return modDatumi::NazivMeseca(d.month()) + u' ' + QString::number(d.year());
}

QString MesecObracuna(const QDateTime& opMesec) { return MesecIGodina(opMesec) + s(". godine"); }

bool IzaberiCirilicu() {
    izbori::Opcije& o = izbori::opcije();
    // The options object is shared, so the unused names and the old choice are cleared before
    // showing. If the choice is still 0 afterwards, the result is false, the same as for Latinica.
    o.lngBrojOpcija = 2;
    o.strNaziv1 = s("Latinica");
    o.strNaziv2 = s("]irilica");
    o.strNaziv3.clear();
    o.strNaziv4.clear();
    o.strNaziv5.clear();
    o.lngOpcija = 0;
    izbori::Prikazi(o);
    return o.lngOpcija == 2;
}

bool Pitaj(const QString& naslov, const QString& pitanje) {
    return modOpsti::PrikaziPoruku(3, 3, naslov, pitanje) == modOpsti::IzlazDa;
}

void PredajPoPitanju(std::shared_ptr<report::StranicaModel> model, const QString& naslov) {
    const bool pregled = Pitaj(naslov, s("@elite li da vidite izgled pre {tampe"));
    okvirStampe::Predaj(std::move(model), pregled);
}

}  // namespace zorel::stampaPlata
