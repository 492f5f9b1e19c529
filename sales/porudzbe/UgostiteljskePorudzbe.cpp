// The catering side of the customer orders: the order ticket on the small receipt printer and
// the lists by table and waiter.
#include "sales/porudzbe/clsPorudzbaKupca.h"

#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/stampa/OkvirStampe.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/modStampa.h"

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;

// Columns of the ticket's recordset, which exists in memory and has no table behind it.
// OdstampajJednuPorudzbu fills a row by position, so the order here and the order of the values
// given to dodajRed must change together.
QVector<PoljeDefinicija> poljaTiketa() {
    using namespace AdoTip;
    return {{s("Red_Br"), adInteger, 4},   {s("Opis"), adVarWChar, 200},
            {s("Kolicina"), adDouble, 8},  {s("Jm_Oznaka"), adVarWChar, 5},
            {s("Prod_Cena"), adDouble, 8}, {s("Vrednost"), adDouble, 8}};
}

// Runs a list procedure for the firm, a table and a waiter. A failed call gives a default
// RecordSet instead of an exception, so the caller's list ends up without rows.
RecordSet listaUgostitelja(const char* procedura, int stolId, int korId) {
    try {
        return DBAccess().RunSPReturnRS(QLatin1String(procedura),
                                        {parametri::firma(), parametri::ceo(s("@StolId"), stolId),
                                         parametri::ceo(s("@KorId"), korId)});
    } catch (const std::exception&) {
        return RecordSet();
    }
}

}  // namespace

// Prints one order as a ticket and then marks it as printed. It reloads rsZJedno and rsSlista, so
// what the object held of another order is lost. An id below 1, an order not found or a ticket
// without lines ends it quietly; a report that is not registered or a print that fails throws
// Greska, which the caller must handle.
void clsPorudzbaKupca::OdstampajJednuPorudzbu(int ziporId, const QString& trOznaka) {
    if (ziporId < 1) return;
    Vidi(ziporId);
    IzlistajStavke(ziporId);
    if (!rsZJedno.IsOpen() || rsZJedno.RecordCount() == 0 || !rsSlista.IsOpen()) return;
    rsZJedno.MoveFirst();
    RecordSet tiket = RecordSet::napravi(poljaTiketa());
    for (RecordSet l = rsSlista.Clone(); !l.Eof(); l.MoveNext()) {
        // An empty trOznaka lets the lines through unfiltered. Otherwise the comparison is exact,
        // case included: with "A", a line marked "a" or not marked is left out.
        if (!trOznaka.isEmpty() && okvirStampe::Tekst(l, "Tr_Oznaka") != trOznaka) continue;
        tiket.dodajRed({int(DajBrojPolja(l.value(s("Sipor_Red_Br")))),
                        okvirStampe::UYu(okvirStampe::Tekst(l, "Rob_NAZIV").trimmed()),
                        DajBrojPolja(l.value(s("Sipor_Kolicina"))),
                        okvirStampe::UYu(okvirStampe::Tekst(l, "Jm_Oznaka")),
                        DajBrojPolja(l.value(s("Cena_Sa_PDV"))),
                        DajBrojPolja(l.value(s("Vrednost_Sa_PDV")))});
    }
    tiket.zavrsiUcitavanje();
    // With no line left there is no ticket, and the return comes before the update below, so the
    // order is not marked as printed.
    if (tiket.RecordCount() == 0) return;

    const report::PrijavaIzvestaja* prijava = report::nadjiIzvestaj(s("rptPorudzbaZaUgostitelje"));
    if (!prijava) throw Greska(s("BUS.Porudzbenica"), s("rptPorudzbaZaUgostitelje"));
    report::Izvestaj r = prijava->napravi();
    const RecordSet& z = rsZJedno;
    okvirStampe::Postavi(r, "txtBrDok", okvirStampe::Tekst(z, "Zipor_Br_Dok"));
    okvirStampe::Postavi(r, "txtKonobar", okvirStampe::Tekst(z, "Kor_Korisnicko_Ime").trimmed());
    okvirStampe::Postavi(r, "txtStol", okvirStampe::Tekst(z, "Stol_Oznaka").trimmed());
    // The order's date with the time of printing.
    okvirStampe::Postavi(
        r, "txtDatumVreme",
        modStandardneFunkcije::DajDatumPolja(z.value(s("Zipor_Datum"))).toString(s("dd.MM.yyyy")) +
            s(", ") + Sat::sada().toString(s("HH:mm:ss")));
    okvirStampe::Prikazi(r, "secPopust", false);
    okvirStampe::Prikazi(r, "secUkupnoBezPopusta", false);
    // No guest text is set: its section stays hidden.
    okvirStampe::Prikazi(r, "secGost", false);
    // Must come before the print, which asks TrenutniStampac for the printer to use. Without a
    // small printer in the session the current one stays.
    if (!sesija().strMaliPrinter.isEmpty()) modStampa::PostaviStampac(sesija().strMaliPrinter);
    const auto model = r.slozi(tiket);
    // The test of model comes first, so an empty result is not dereferenced. The throw stands
    // before the update: a failed print leaves Zipor_Odstampano as it was.
    if (!model || !modStampa::StampajBezDijaloga(*model, modStampa::TrenutniStampac()))
        throw Greska(s("BUS.Porudzbenica"), s("OdstampajJednuPorudzbu"));
    Sql::izvrsi(modBaza::cnBaza(), s("UPDATE Zi_Por SET Zipor_Odstampano = 1 WHERE Zipor_Id = :z"),
                {{s("z"), ziporId}});
}

// A robId or plId of 0 or less sets no filter, as in Izlistaj.
void clsPorudzbaKupca::IzlistajZaUgostitelje(int robId, int plId) {
    // The list's query already carries the table's mark and the waiter's name.
    Izlistaj(robId, plId);
}

// Replaces rsZlista also when the call fails, so rows of an earlier list do not remain.
void clsPorudzbaKupca::IzlistajNefakturisane(int stolId, int korId) {
    rsZlista = listaUgostitelja("s_Zi_Por_Nefakturisane", stolId, korId);
}

void clsPorudzbaKupca::IzlistajNerealizovane(int stolId, int korId) {
    rsZlista = listaUgostitelja("s_Zi_Por_Nerealizovane", stolId, korId);
}

}  // namespace zorel
