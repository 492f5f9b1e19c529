/*
 * Fills, saves and reloads the header row of a retail invoice in Zim_Rac, moving values between
 * the row and the members through the column description kZim. A new invoice starts with
 * PostaviInicijalneVrednosti, which proposes an ordinal and number; Dodaj then settles both while
 * saving and puts the final ones back into the members. Three of the loads share ucitaj and differ
 * in their SELECT and rounding, while the posting check reads its few columns itself. Nearly all
 * of this runs inside modOpsti::Tiho, which is handed the value that signals failure; the grouping
 * by tax runs outside it.
 */
#include "retail/racuni/clsZaglavljeMLPracuna.h"

#include "core/PoziviClana.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "retail/racuni/MaloprodajniRacun.h"

namespace zorel {
namespace {

const QString kIzvorZim = QStringLiteral("BUS.Zim_Rac");

// The full load: the row with the names of what it points to, the paid amount and the
// purchase value.
const char* kUpitPunog =
    "SELECT z.*, COALESCE(fl.FL_PREZIME, '') || ' ' || COALESCE(fl.Fl_Ime, '') AS Kupac_Fl, "
    "pl.Pl_Naziv, COALESCE(fp.FL_PREZIME, '') || ' ' || COALESCE(fp.Fl_Ime, '') AS Prodavac, "
    "COALESCE(fv.FL_PREZIME, '') || ' ' || COALESCE(fv.Fl_Ime, '') AS Vozac, v.Vpk_Naziv, "
    "v.Vpk_Procenat, (SELECT SUM(p.Zrp_Iznos) FROM Zim_Rac_Placanja p WHERE p.Zim_Id = z.Zim_Id) "
    "AS Placeno, (SELECT SUM(s.Sim_Kolicina * s.Sim_Pros_Cen) FROM Sim_Rac s WHERE s.Zim_Id = "
    "z.Zim_Id) AS Nabavna_Vrednost, k.Kas_NAZIV, ko.Kor_Korisnicko_Ime, st.Stol_Oznaka, "
    "pjk.Pj_Red_Br AS Pj_Red_Br_Komitenta, pjk.Pj_Naziv AS Pj_Naziv_Komitenta, "
    "pju.Pj_Naziv AS Pj_Naziv_Kupca, sm.Smr_Naziv, sm.Smr_Oznaka "
    "FROM Zim_Rac z LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id "
    "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "
    "LEFT JOIN Fizicka_Lica fp ON fp.Fl_Id = z.Fl_Id_Prodavac "
    "LEFT JOIN Fizicka_Lica fv ON fv.Fl_Id = z.Fl_Id_Vozac "
    "LEFT JOIN Vrste_Platnih_Kartica v ON v.Vpk_Id = z.Vpk_Id "
    "LEFT JOIN Kase k ON k.Kas_Id = z.Kas_Id LEFT JOIN Korisnici ko ON ko.Kor_Id = z.Kor_Id "
    "LEFT JOIN Stolovi st ON st.Stol_Id = z.Stol_Id "
    "LEFT JOIN Poslovne_Jedinice pjk ON pjk.Pj_Id = z.Pj_Id_Komitenta "
    "LEFT JOIN Poslovne_Jedinice pju ON pju.Pj_Id = z.Pj_Id_Kupca "
    "LEFT JOIN Statusi_MLP_Racuna sm ON sm.Smr_Id = z.Smr_Id WHERE z.Zim_Id = :Id";

// The cash register's load: the columns it keeps, the buyer's names and the status.
const char* kUpitZaKasu =
    "SELECT z.Zim_Id, z.Paz_Id, z.Pl_Id, z.Pj_Id_Komitenta, z.Pj_Id_Kupca, z.Fl_Id, "
    "z.Fl_Id_Prodavac, z.Zuo_Id, z.Zipor_Id, z.Zipr_Id, z.Stol_Id, z.Zim_Red_Br_KIF, "
    "z.Zim_Red_Br, z.Zim_Br_Dok, z.Zim_Br_Fisk_Isecka, z.Zim_Datum, z.Zim_Valuta, z.Zim_Vreme, "
    "z.Zim_Vrednost, z.Zim_Proknjizeno, z.Zim_Napomena, z.Zim_Odstampan, z.Kas_Id, z.Kor_Id, "
    "z.Smr_Id, z.Zim_Oznaka_Vozila, pl.Pl_Naziv, "
    "COALESCE(fl.FL_PREZIME, '') || ' ' || COALESCE(fl.Fl_Ime, '') AS Kupac_Fl, sm.Smr_Naziv, "
    "sm.Smr_Oznaka FROM Zim_Rac z LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id "
    "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "
    "LEFT JOIN Statusi_MLP_Racuna sm ON sm.Smr_Id = z.Smr_Id WHERE z.Zim_Id = :Id";

// The kinds used here are 1 for an added invoice and 2 for a changed one. Both callers call it
// before Potvrdi, so the activity row belongs to the same transaction as the invoice. An id of 0
// or below writes nothing.
void aktivnostZim(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS::deljeni().DodajKorisnickuAktivnost(s("Zim_Rac"), vrsta, sesija().lngKorId,
                                                            id, QString());
}

// A date counts as not given when it is invalid or falls on or before the null day, so a stored
// null date and an unset QDateTime are treated alike.
bool prazanDatum(const QDateTime& d) {
    return !d.isValid() || d.date() <= modStandardneFunkcije::NultiDan();
}

// The numbering scope of a new invoice: the firm's invoices dated in the year.
RedniBroj::Opseg opsegRacuna(int godina) {
    return {.tabela = s("Zim_Rac"),
            .kolona = s("Zim_Red_Br"),
            .kolonaDatuma = s("Zim_Datum"),
            .godina = godina};
}

// A name joined of a surname and a first name reads as empty when the person is missing.
QString ime(const QString& spojeno) { return spojeno.trimmed().isEmpty() ? QString() : spojeno; }

}  // namespace

clsZaglavljeMLPracuna::clsZaglavljeMLPracuna() : rsLista(RecordSet::napravi({})) {}

clsZaglavljeMLPracuna::~clsZaglavljeMLPracuna() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsNpl);
    modStandardneFunkcije::ZatvoriRs(rsStatusi);
}

// Ordinal 42 in 2024 gives "00042-M/24", and the year 2005 ends in "05". Padding never shortens,
// so ordinal 123456 keeps its six digits. Dodaj compares against this exact form to recognise a
// proposed number, so a change of format must stay in this one place.
QString clsZaglavljeMLPracuna::BrojRacuna(int redBr, int godina) {
    return QString::number(redBr).rightJustified(5, QLatin1Char('0')) + s("-M/") +
           QString::number(godina % 100).rightJustified(2, QLatin1Char('0'));
}

bool clsZaglavljeMLPracuna::PostaviInicijalneVrednosti() {
    return modOpsti::Tiho(kIzvorZim, "PostaviInicijalneVrednosti", false, [&] {
        lngRedBr = modStandardneFunkcije::DajSledeciBroj(s("Zim_Rac"), s("Zim_Red_Br"));
        // These links start at -1, the mark for none.
        lngPazId = lngPlId = lngPjIdKomitenta = lngPjIdKupca = lngFlId = lngFlIdProdavac =
            lngZuoID = lngZprenId = lngStolId = lngVpkId = -1;
        lngFlIdVozaca = 0;
        lngZiprId = 0;
        lngKasId = sesija().lngKasId;
        lngKorOprId = sesija().lngKorId;
        lngSmrId = 1;
        const QDateTime sada = Sat::sada();
        // The number takes its year from the clock, not from datDatum. Dodaj rebuilds the proposal
        // with the clock's year as well, and the two have to agree for it to be recognised.
        strBrdok = BrojRacuna(lngRedBr, sada.date().year());
        // The invoice date is held at midnight; the time of day goes separately into datVreme.
        datDatum = QDateTime(sada.date(), QTime(0, 0));
        datValuta = modStandardneFunkcije::NultiDatum();
        datVreme = sada;
        dblNabVred = dblVrednost = 0;
        strNapomena.clear();
        strBrFiskIsecka.clear();
        strOznakaVozila.clear();
        blnProknjizeno = blnOdstampan = false;
        return true;
    });
}

// The header row, its payment rows and the activity row are written under one Transakcija, and
// leaving before Potvrdi keeps none of them. The steps depend on their order: the date decides the
// year of numbering, the ordinal decides the number, and the payment rows need the new Zim_Id.
int clsZaglavljeMLPracuna::Dodaj() {
    return modOpsti::Tiho(kIzvorZim, "Dodaj", -1, [&] {
        const QSqlDatabase db = modBaza::cnBaza();
        Transakcija t;
        const QDateTime sada = Sat::sada();
        // A missing date becomes today at midnight. This must be settled before the ordinal is
        // taken, because its year selects the numbering scope.
        const QDateTime datum =
            prazanDatum(datDatum) ? QDateTime(sada.date(), QTime(0, 0)) : datDatum;
        // Another workstation may have added the proposed ordinal meanwhile.
        const int predlozen = lngRedBr;
        const int redBr = RedniBroj::Uzmi(opsegRacuna(datum.date().year()), lngRedBr);
        QString brDok = strBrdok;
        // The number is rebuilt only if the ordinal changed and the text is still the proposed
        // one. With 42 proposed in 2024 and 43 received, "00042-M/24" becomes "00043-M/24", while
        // a number the user typed is kept as it is.
        if (redBr != predlozen && brDok == BrojRacuna(predlozen, sada.date().year()))
            brDok = BrojRacuna(redBr, sada.date().year());

        // Saved invoices have ids above 0, so this matches no row and only supplies the table's
        // columns for AddNew.
        RecordSet rs = Sql::otvoriZaIzmenu(db, s("SELECT * FROM Zim_Rac WHERE Zim_Id = 0"), {},
                                           s("Zim_Rac"), s("Zim_Id"));
        rs.AddNew();
        // The members are copied first and the assignments below come after, so the settled firm,
        // ordinal, number, date and time win over whatever the members hold.
        for (const Sql::Vez& k : dokument::vezivanja(*this, kZim, true))
            rs.Fields(k.ime) = k.vrednost;
        rs.Fields(s("Kom_Id")) = sesija().lngKomId;
        rs.Fields(s("Zim_Red_Br")) = redBr;
        rs.Fields(s("Zim_Br_Dok")) = brDok.isNull() ? QString(QLatin1String("")) : brDok;
        rs.Fields(s("Zim_Datum")) = datum;
        // The time stored is the moment of saving, not datVreme, which dates from when the invoice
        // was proposed. The printed mark likewise starts at 0 whatever blnOdstampan says.
        rs.Fields(s("Zim_Vreme")) = sada;
        rs.Fields(s("Zim_Odstampan")) = 0;
        rs.Update();
        // The key can be read only after Update. Without a valid one the payment rows would have
        // no invoice to belong to, so the throw abandons the whole transaction.
        const int id = rs.value(s("Zim_Id")).toInt();
        if (id <= 0) throw Greska(kIzvorZim, s("Dodaj"));
        // Each payment method gets a row with amount 0, so three methods give three rows.
        Sql::izvrsi(db,
                    s("INSERT INTO Zim_Rac_Placanja (Zim_Id, Npl_Id, Zrp_Iznos) "
                      "SELECT :Id, Npl_Id, 0 FROM Nacin_Placanja ORDER BY Npl_Id"),
                    {{s("Id"), id}});
        aktivnostZim(1, id);
        t.Potvrdi();
        // The members change only after the commit, so a failed save leaves the original proposal
        // in the object.
        lngRedBr = redBr;
        strBrdok = brDok;
        return id;
    });
}

// The columns of the kZim description are overwritten from the members, so load the invoice fully
// into the object first. PostaviSvojstvaZaProveruKnjizenja is not enough, since it sets only a few
// members and the rest would be written with older values.
int clsZaglavljeMLPracuna::Izmeni(int zimId) {
    return modOpsti::Tiho(kIzvorZim, "Izmeni", -1, [&] {
        Transakcija t;
        RecordSet rs =
            Sql::otvoriZaIzmenu(modBaza::cnBaza(), s("SELECT * FROM Zim_Rac WHERE Zim_Id = :Id"),
                                {{s("Id"), zimId}}, s("Zim_Rac"), s("Zim_Id"));
        // Leaving here skips Potvrdi, and neither the row nor an activity entry is written.
        if (rs.Eof()) return -1;
        for (const Sql::Vez& k : dokument::vezivanja(*this, kZim, false))
            rs.Fields(k.ime) = k.vrednost;
        rs.Update();
        aktivnostZim(2, zimId);
        t.Potvrdi();
        return zimId;
    });
}

// Returns false for a missing row before any member is touched, so the object then still holds its
// earlier invoice.
bool clsZaglavljeMLPracuna::ucitaj(const char* clan, const QString& sql, int zimId, bool zaokruzi) {
    return modOpsti::Tiho(kIzvorZim, clan, false, [&] {
        const RecordSet rs = Sql::upit(modBaza::cnBaza(), sql, {{s("Id"), zimId}});
        if (rs.Eof()) return false;
        zapis::uZapis(*this, rs, kZim);
        if (zaokruzi) {
            // Nabavna_Vrednost is a sum of quantity times price and can carry more than two
            // decimals: 3 pieces at 1.333 make 3.999, which becomes 4.00.
            dblVrednost = ZaokruziNaParno(dblVrednost, 2);
            dblPlaceno = ZaokruziNaParno(dblPlaceno, 2);
            dblNabVred = ZaokruziNaParno(dblNabVred, 2);
        }
        // The SELECTs join names with COALESCE and a space, so a missing person arrives as a lone
        // space. This has to follow the mapping, which fills these members.
        strFl = ime(strFl);
        strFlProdavac = ime(strFlProdavac);
        strVozac = ime(strVozac);
        return true;
    });
}

QString clsZaglavljeMLPracuna::UpitPunog() { return QLatin1String(kUpitPunog); }

bool clsZaglavljeMLPracuna::PostaviSvojstva(int zimId) {
    return ucitaj("PostaviSvojstva", UpitPunog(), zimId, true);
}

// This SELECT leaves out the paid amount, the purchase value and the names of the seller, driver
// and card kind; use PostaviSvojstva where those are needed.
bool clsZaglavljeMLPracuna::PostaviSvojstvaZaKasu(int zimId) {
    return ucitaj("PostaviSvojstvaZaKasu", QLatin1String(kUpitZaKasu), zimId, true);
}

// Reads the bare row without joins and leaves the amounts unrounded, as stored.
bool clsZaglavljeMLPracuna::PostaviElementarnaSvojstva(int zimId) {
    if (!ucitaj("PostaviElementarnaSvojstva", s("SELECT * FROM Zim_Rac WHERE Zim_Id = :Id"), zimId,
                false))
        return false;
    // The bare row reads these two as -1 for none, too.
    if (lngFlIdVozaca == 0) lngFlIdVozaca = -1;
    if (lngVpkId == 0) lngVpkId = -1;
    return true;
}

bool clsZaglavljeMLPracuna::PostaviSvojstvaZaProveruKnjizenja(int zimId) {
    return modOpsti::Tiho(kIzvorZim, "PostaviSvojstvaZaProveruKnjizenja", false, [&] {
        const RecordSet rs = Sql::upit(
            modBaza::cnBaza(),
            s("SELECT Smr_Id, Zim_Red_Br, Zim_Datum, Zim_Proknjizeno, Zim_Odstampan, Zim_Vrednost "
              "FROM Zim_Rac WHERE Zim_Id = :Id"),
            {{s("Id"), zimId}});
        if (rs.Eof()) return false;
        using namespace modStandardneFunkcije;
        // A Null among them fails the load where it stands.
        const auto procitaj = [&](const char* kolona) {
            const QVariant v = rs.value(QLatin1String(kolona));
            if (v.isNull()) throw Greska(kIzvorZim, s("PostaviSvojstvaZaProveruKnjizenja"));
            return v;
        };
        // The members are set one after another, so a Null in Zim_Vrednost returns false with the
        // status, ordinal, date and both flags already replaced. Do not use the object after
        // false.
        lngSmrId = int(DajBrojPolja(procitaj("Smr_Id")));
        lngRedBr = int(DajBrojPolja(procitaj("Zim_Red_Br")));
        datDatum = DajDatumPolja(procitaj("Zim_Datum"));
        // The two flags bypass procitaj, so a Null in either does not raise the error that the
        // other columns do.
        blnProknjizeno = DajLogickoPolja(rs.value(s("Zim_Proknjizeno")));
        blnOdstampan = DajLogickoPolja(rs.value(s("Zim_Odstampan")));
        dblVrednost = DajBrojPolja(procitaj("Zim_Vrednost"));
        return true;
    });
}

// Por_Id comes from the article but Por_Stopa from the tax kept on the line. Lines of one article
// type and tax sold at 20 and at 10 per cent therefore give two rows with the same Por_Id. A line
// whose tax is not found in Porezi still counts, with a Null rate. If the query raises an error,
// rsLista keeps its previous rows.
void clsZaglavljeMLPracuna::NapuniListuGrupnoPoPorezima(int zimId) {
    rsLista = Sql::upit(modBaza::cnBaza(),
                        s("SELECT r.Tr_Id, r.Por_Id, p.Por_Stopa, SUM(s.Sim_Vrednost) AS Iznos "
                          "FROM Sim_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                          "LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id WHERE s.Zim_Id = :Id "
                          "GROUP BY r.Tr_Id, r.Por_Id, p.Por_Stopa ORDER BY r.Tr_Id, r.Por_Id"),
                        {{s("Id"), zimId}});
}

}  // namespace zorel
