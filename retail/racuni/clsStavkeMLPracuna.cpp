/*
 * Keeps the lines of a retail invoice: loads one line or a list, adds, changes and deletes lines,
 * and keeps the header's total equal to their sum. A line is normally stored in two steps: Dodaj
 * inserts it without discount and tax, then Izmeni works these out through obracunaj and refreshes
 * the total. DodajStavke does both at once for many lines. Adding, changing and deleting are
 * refused on a posted invoice, and each runs in a transaction that also covers serial numbers and
 * activity rows. Lists land in rsLista, or in rsPromenjeneCene for changed prices.
 */
#include "retail/racuni/clsStavkeMLPracuna.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "retail/racuni/MaloprodajniRacun.h"
#include "retail/racuni/StavkeKnjizenja.h"
#include "stock/dokumenti/clsDokument.h"

#include <QHash>

#include <exception>

namespace zorel {
namespace {

const QString kIzvorSim = QStringLiteral("BUS.Sim_Rac");
const QString kDokMPR = QStringLiteral("MPR");

// Posted when exactly one row of the invoice reads its flag true.
bool racunProknjizen(int zimId) {
    // An invoice that does not exist therefore reads as not posted. DodajStavke makes its own read
    // and refuses a missing one.
    const RecordSet rs =
        Sql::upit(modBaza::cnBaza(), s("SELECT Zim_Proknjizeno FROM Zim_Rac WHERE Zim_Id = :Id"),
                  {{s("Id"), zimId}});
    return rs.RecordCount() == 1 && modStandardneFunkcije::DajLogickoPolja(rs.value(0));
}

// The callers pass vrsta 1 for an added line, 2 for a changed one and 3 for a deleted one.
void aktivnostSim(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS::deljeni().DodajKorisnickuAktivnost(s("Sim_Rac"), vrsta, sesija().lngKorId,
                                                            id, QString());
}

// The invoice's total is the sum of its lines rounded to the cent, 0 when none is left.
void osveziUkupno(int zimId) {
    // Sums the stored lines afresh instead of adjusting the old total, so it must run after the
    // line's own write or delete. With no lines left SUM gives NULL, which is read as 0.
    const QSqlDatabase db = modBaza::cnBaza();
    const double zbir = modStandardneFunkcije::DajBrojPolja(Sql::skalar(
        db, s("SELECT SUM(Sim_Vrednost) FROM Sim_Rac WHERE Zim_Id = :Id"), {{s("Id"), zimId}}));
    Sql::izvrsi(db, s("UPDATE Zim_Rac SET Zim_Vrednost = :V WHERE Zim_Id = :Id"),
                {{s("V"), ZaokruziNaParno(zbir, 2)}, {s("Id"), zimId}});
}

void greskaOsvezavanja() {
    modOpsti::PrikaziGresku(QStringLiteral("Stavke maloprodajnog ra~una"),
                            QStringLiteral("Gre{ka pri osve`avanju."));
}

// The line's columns with the article, the unit, the tax, the locations and the goods receipt.
const char* kKoloneListe =
    "SELECT s.*, r.Tr_Id, r.Rob_Sifra, r.Rob_Bar_Kod, r.Rob_Stara_Sifra, r.Rob_NAZIV AS Rob_Naziv, "
    "j.Jm_Oznaka AS Rob_Jm, j.Jm_Oznaka, p.Por_Stopa, lv.Zlg_Naziv AS Zlg_Naziv_Vele, "
    "l.Zlg_Red_Br, "
    "l.Zlg_Naziv, l.Zlg_Komision, zp.Zup_Red_Br, t.Tr_Oznaka, p.Por_Fiskalna_Oznaka";
const char* kSpojeviListe =
    " FROM Sim_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id "
    "LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id LEFT JOIN Zag_Lag l ON l.Zlg_Id = s.Zlg_Id "
    "LEFT JOIN Zag_Lag lv ON lv.Zlg_Id = s.Zlg_Id_Vele LEFT JOIN Su_Pri sp ON sp.Sup_Id = s.Sup_Id "
    "LEFT JOIN Zu_Pri zp ON zp.Zup_Id = sp.Zup_Id LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id";
// The line's serial numbers: movements of document "MPR" with the line's id and article.
const char* kSerijskiBrojevi =
    " LEFT JOIN (SELECT m.Sbp_Ident, b.Rob_Id, b.Sb_Broj, b.Sb_Rok_Vazenja, b.Sb_Broj_Certifikata "
    "FROM Serijski_Brojevi_Promene m JOIN Serijski_Brojevi b ON b.Sb_Id = m.Sb_Id "
    "JOIN Dokument d ON d.Dok_Id = m.Dok_Id WHERE d.Dok_Oznaka = 'MPR') sn "
    "ON sn.Sbp_Ident = s.Sim_Id AND sn.Rob_Id = s.Rob_Id";

QString t(const char* a) { return QLatin1String(a); }

// What a change or a delete needs of the line's invoice and of a tax rate, in one read; a
// missing line raises Greska.
struct RacunStavke {
    int zimId = 0;
    bool proknjizen = false;
    // Null when the given id names no tax.
    QVariant porStopa;
    // Taken before the change is written, so it still holds the old article, discount and prices
    // that obracunaj compares with.
    RecordSet stavka;  // the stored line
};

// The left join keeps a line whose header is not found; its posted flag is then NULL. Brisi passes
// 0 as the tax id because it has no use for the rate.
RacunStavke racunStavke(int simId, int porId) {
    RecordSet rs = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT s.Zim_Id, z.Zim_Proknjizeno, (SELECT p.Por_Stopa FROM Porezi p WHERE p.Por_Id "
          "= :PorId) AS Por_Stopa, s.Rob_Id, s.Sim_Popust, s.Sim_Prod_Cen, "
          "s.Sim_Prod_Cen_Bez_Popusta FROM Sim_Rac s LEFT JOIN Zim_Rac z ON z.Zim_Id = s.Zim_Id "
          "WHERE s.Sim_Id = :Id"),
        {{s("Id"), simId}, {s("PorId"), porId}});
    if (rs.Eof()) throw Greska(kIzvorSim, s("DajZimID"));
    return {rs.value(0).toInt(), modStandardneFunkcije::DajLogickoPolja(rs.value(1)), rs.value(2),
            rs};
}

// The stored line a change starts from.
struct StaraStavka {
    // Null when no discount is stored. The discount then does not count as changed, and the
    // entered price stands.
    QVariant popust;
    double cena = 0, bezPopusta = 0;
    int robId = 0;
};

// What a change works out of the line's members against the stored line and the rate of its
// tax: the price after the discount, the price before it, the tax and the value.
void obracunaj(clsStavkeMLPracuna& st, const StaraStavka& staro, const QVariant& porStopa) {
    // The price before the discount stays the stored one as long as the article is the same. With
    // a stored price of 100 and no discount, entering a discount of 15 and leaving the price gives
    // 100 - 15 * 100 / 100 = 85. If the price is changed to 95 in the same edit, 95 is kept.
    // Comparing rounded values keeps tiny binary differences from counting as a change.
    double cena = st.dblProdCen, bezPopusta = staro.bezPopusta;
    if (staro.robId == st.lngRobId) {
        // The discount changed and the price did not: the price follows the discount.
        if (!staro.popust.isNull() &&
            ZaokruziNaParno(modStandardneFunkcije::DajBrojPolja(staro.popust), 11) !=
                ZaokruziNaParno(st.dblPopust, 11) &&
            ZaokruziNaParno(st.dblProdCen, 4) == ZaokruziNaParno(staro.cena, 4))
            cena = ZaokruziNaParno(
                st.dblProdCenBezPopusta - st.dblPopust * st.dblProdCenBezPopusta / 100, 2);
    } else {
        // With another article the stored prices mean nothing, so the entered price becomes the
        // one before the discount. Entering 200 with a discount of 10 stores 200 before and 180
        // after it.
        bezPopusta = st.dblProdCen;
        cena = ZaokruziNaParno(st.dblProdCen - st.dblPopust * st.dblProdCen / 100, 2);
    }
    // A line without a tax id passes an empty rate, whatever the query returned.
    const int stopa = clsPorez::CelaStopa(st.lngPorId > 0 ? porStopa : QVariant());
    // Assigned only now because the branches above still need the entered price. With a price of
    // 99.99, quantity 3, rate 20 and no rebate, the tax becomes 20 * 299.97 / 100 = 59.994 and the
    // value 299.97. The rebate lowers the base of the tax but not the value.
    st.dblProdCen = cena;
    st.dblProdCenBezPopusta = bezPopusta;
    // Stored as the rate times the value; readers take PorezUVrednosti.
    st.dblPorez = stopa * ((100 - st.dblRabat) * cena / 100 * st.dblKolicina) / 100;
    // The stored value is rounded to the cent: receipt, takings and ledger sum the same cents.
    st.dblVrednost = ZaokruziNaParno(cena * st.dblKolicina, 2);
}

// Where serial numbers are kept, a changed line's movement follows its quantity.
bool saSerijskimBrojevima() {
    // Besides guarding serijskiPoKolicini, this decides whether DodajStavke must wait for the ids
    // of its new lines.
    return sesija().blnSerijskiBrojevi || sesija().strVrstaDelatnosti == QLatin1String("FARM");
}

// A line with no serial number movement is left as it is. A movement that cannot be changed raises
// an error, so the caller's transaction is not confirmed and line and movement keep the same
// quantity.
void serijskiPoKolicini(int simId, double kolicina) {
    if (!saSerijskimBrojevima()) return;
    const int dokId = clsDokument().NadjiPoOznaci(kDokMPR);
    clsSerijskiBrojevi sb;
    const int sbpId = sb.DajIdStavke(0, dokId, simId);
    if (sbpId > 0 && !sb.IzmeniStavku(sbpId, dokId, simId, 0, kolicina))
        throw Greska(kIzvorSim, s("Izmeni"));
}

// The declared columns of a line as bound from the class (their names fixed in code).
void upisiStavku(const Sql::Vezivanja& v, int simId) {
    // Builds one "column = :column" pair per binding. The key is bound under SimIdStavke, a name
    // of its own, so it cannot clash with a placeholder made from a column name.
    QStringList dodele;
    for (const Sql::Vez& k : v) dodele << k.ime + s(" = :") + k.ime;
    Sql::Vezivanja sve = v;
    sve.push_back({s("SimIdStavke"), simId});
    Sql::izvrsi(modBaza::cnBaza(),
                s("UPDATE Sim_Rac SET ") + dodele.join(s(", ")) + s(" WHERE Sim_Id = :SimIdStavke"),
                sve);
}

}  // namespace

clsStavkeMLPracuna::clsStavkeMLPracuna() : rsLista(RecordSet::napravi({})) {}

clsStavkeMLPracuna::~clsStavkeMLPracuna() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsPromenjeneCene);
}

// Clears the invoice id too, although the number is taken from that invoice's lines. A caller that
// needs lngZimId sets it after this call; Dodaj uses its own argument instead.
bool clsStavkeMLPracuna::PostaviInicijalneVrednosti(int zimId) {
    return modOpsti::Tiho(kIzvorSim, "PostaviInicijalneVrednosti", false, [&] {
        lngRedBr = modStandardneFunkcije::DajSledeciBroj(s("Sim_Rac"), s("Sim_Red_Br"),
                                                         {{s("Zim_Id"), zimId}}, true);
        lngZlgId = lngZlgIdVele = lngMagIdVele = lngSupId = lngRobId = lngZimId = lngPorId = 0;
        dblPorez = dblProdCen = dblProsCen = dblPopust = dblProdCenBezPopusta = dblVrednost =
            dblKolicina = dblRabat = 0;
        return true;
    });
}

// The left joins keep a line without a tax, location, receipt or serial number. The article and
// its unit are joined strictly, so a line lacking either is not found.
QString clsStavkeMLPracuna::UpitStavke() {
    return s("SELECT s.*, r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_Bar_Kod, r.Rob_NAZIV AS "
             "Rob_Naziv, j.Jm_Oznaka AS Rob_Jm, p.Por_Stopa, l.Zlg_Naziv, lv.Zlg_Naziv AS "
             "Zlg_Naziv_Vele, zp.Zup_Red_Br, sn.Sb_Broj, sn.Sb_Rok_Vazenja, "
             "sn.Sb_Broj_Certifikata FROM Sim_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
             "JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id LEFT JOIN Porezi p ON p.Por_Id = "
             "s.Por_Id LEFT JOIN Zag_Lag l ON l.Zlg_Id = s.Zlg_Id LEFT JOIN Zag_Lag lv ON "
             "lv.Zlg_Id = s.Zlg_Id_Vele LEFT JOIN Su_Pri sp ON sp.Sup_Id = s.Sup_Id "
             "LEFT JOIN Zu_Pri zp ON zp.Zup_Id = sp.Zup_Id") +
           QLatin1String(kSerijskiBrojevi) + s(" WHERE s.Sim_Id = :Id");
}

// A line with several serial numbers gives several rows, of which the first is loaded. False means
// that the line was not found or the read failed.
bool clsStavkeMLPracuna::PostaviSvojstva(int simId) {
    return modOpsti::Tiho(kIzvorSim, "PostaviSvojstva", false, [&] {
        const RecordSet rs = Sql::upit(modBaza::cnBaza(), UpitStavke(), {{s("Id"), simId}});
        if (rs.Eof()) return false;
        zapis::uZapis(*this, rs, kSim);
        for (QString* x : {&strSifra, &strStaraSifra, &strBarKod, &strRoba, &strJm, &strLager,
                           &strLagerVele, &strSerBr})
            *x = x->trimmed();
        // Quantities and amounts are cut to 5 decimals, but the discount and the price before it
        // keep 11. That is the precision at which obracunaj compares discounts, so loading a line
        // and saving it untouched does not look like a new discount.
        for (double* x :
             {&dblKolicina, &dblProsCen, &dblProdCen, &dblRabat, &dblPorez, &dblVrednost})
            *x = ZaokruziNaParno(*x, 5);
        for (double* x : {&dblPopust, &dblProdCenBezPopusta, &dblStopa})
            *x = ZaokruziNaParno(*x, 11);
        return true;
    });
}

// Reads Sim_Rac alone and does no rounding or trimming. It suits code that needs the stored
// columns, not the names and codes that PostaviSvojstva joins in.
bool clsStavkeMLPracuna::PostaviElementarnaSvojstva(int simId) {
    return modOpsti::Tiho(kIzvorSim, "PostaviElementarnaSvojstva", false, [&] {
        const RecordSet rs = Sql::upit(
            modBaza::cnBaza(), s("SELECT * FROM Sim_Rac WHERE Sim_Id = :Id"), {{s("Id"), simId}});
        if (rs.Eof()) return false;
        zapis::uZapis(*this, rs, kSim);
        return true;
    });
}

// The target is assigned only after the query has succeeded. On a failure the user sees the
// message and the target keeps what it held before, so an old list may still be there.
void clsStavkeMLPracuna::napuni(RecordSet& cilj, const QString& sql, const Sql::Vezivanja& v) {
    try {
        cilj = Sql::upit(modBaza::cnBaza(), sql, v);
    } catch (const std::exception&) {
        greskaOsvezavanja();
    }
}

// A line with two serial numbers comes back as two rows with the same quantity and value, so
// totals must not be summed over this list.
void clsStavkeMLPracuna::NapuniListu(int zimId) {
    napuni(rsLista,
           QLatin1String(kKoloneListe) +
               s(", sn.Sb_Broj, sn.Sb_Rok_Vazenja, sn.Sb_Broj_Certifikata") +
               QLatin1String(kSpojeviListe) + QLatin1String(kSerijskiBrojevi) +
               s(" WHERE s.Zim_Id = :Id ORDER BY s.Sim_Red_Br, s.Sim_Id"),
           {{s("Id"), zimId}});
}

// Leaves out the serial numbers, which could repeat a line, and also the locations and the
// receipt. In return it brings the article type and the fiscal mark of the tax.
void clsStavkeMLPracuna::NapuniListuZaKnjizenje(int zimId) {
    napuni(rsLista,
           s("SELECT s.*, r.Tr_Id, r.Rob_Sifra, r.Rob_Bar_Kod, r.Rob_Stara_Sifra, r.Rob_NAZIV AS "
             "Rob_Naziv, p.Por_Stopa, t.Tr_Oznaka, p.Por_Fiskalna_Oznaka FROM Sim_Rac s "
             "JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id "
             "LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id WHERE s.Zim_Id = :Id "
             "ORDER BY s.Sim_Red_Br, s.Sim_Id"),
           {{s("Id"), zimId}});
}

// registrujSlanje reads this list and needs the article's code and the location's ordinal beside
// the line's own columns. A line without a location stays in, with an empty ordinal.
void clsStavkeMLPracuna::NapuniListuZaPrenos(int zimId) {
    napuni(rsLista,
           s("SELECT s.*, r.Rob_Sifra, l.Zlg_Red_Br FROM Sim_Rac s JOIN Roba r ON r.Rob_Id = "
             "s.Rob_Id LEFT JOIN Zag_Lag l ON l.Zlg_Id = s.Zlg_Id WHERE s.Zim_Id = :Id "
             "ORDER BY s.Sim_Red_Br, s.Sim_Id"),
           {{s("Id"), zimId}});
}

// Fills rsPromenjeneCene and leaves rsLista alone, so both lists can be held at once. An article
// with no stock position in the location has no price to compare, and the comparison with NULL
// drops it. COALESCE keeps articles without a type, which the test against 'USL' would otherwise
// lose.
void clsStavkeMLPracuna::NapuniListuPromenjenihCena(int zimId) {
    napuni(rsPromenjeneCene,
           QLatin1String(kKoloneListe) + s(", sl.Slg_Prod_Cen") + QLatin1String(kSpojeviListe) +
               s(" LEFT JOIN Stv_Lag sl ON sl.Zlg_Id = s.Zlg_Id AND sl.Rob_Id = s.Rob_Id "
                 "WHERE s.Zim_Id = :Id AND s.Sim_Prod_Cen <> sl.Slg_Prod_Cen AND "
                 "COALESCE(t.Tr_Oznaka, '') <> 'USL' ORDER BY s.Sim_Red_Br, s.Sim_Id"),
           {{s("Id"), zimId}});
}

void clsStavkeMLPracuna::NapuniListuZaPazar(int pazId, bool lager, bool tipRobe, bool stopaPDV,
                                            bool status) {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        const RecordSet paz =
            Sql::upit(db,
                      s("SELECT l.Kom_Id, p.Paz_Datum, p.Zlg_Id, p.Smr_Id, p.Tr_Id, p.Por_Id FROM "
                        "Pazar p LEFT JOIN Zag_Lag l ON l.Zlg_Id = p.Zlg_Id WHERE p.Paz_Id = :Id"),
                      {{s("Id"), pazId}});
        // A missing takings row is raised as an error and ends in the message below, so it is not
        // mistaken for a day without sales.
        if (paz.Eof()) throw Greska(kIzvorSim, s("NapuniListuZaPazar"));
        const QDate dan = modStandardneFunkcije::DajDatumPolja(paz.value(t("Paz_Datum"))).date();
        // The takings row's firm (its location's; the active one without a location) and day,
        // then the narrowing the flags ask for.
        QString sql =
            s("SELECT s.*, r.Rob_Sifra, r.Rob_NAZIV AS Rob_Naziv, j.Jm_Oznaka AS Rob_Jm, "
              "p.Por_Stopa FROM Sim_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
              "JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id JOIN Zim_Rac z ON z.Zim_Id = s.Zim_Id "
              "JOIN Porezi p ON p.Por_Id = s.Por_Id WHERE z.Kom_Id = :KomId AND z.Zim_Datum >= "
              ":Od AND z.Zim_Datum < :Do AND z.Zim_Proknjizeno <> 0");
        const QVariant komId = paz.value(t("Kom_Id"));
        // The range runs from midnight up to, but not including, the next midnight. An invoice
        // stamped 23:59:30 belongs to the day and one stamped 00:00:00 on the next date does not.
        Sql::Vezivanja v{{s("KomId"), komId.isNull() ? QVariant(sesija().lngKomId) : komId},
                         {s("Od"), QDateTime(dan, QTime(0, 0))},
                         {s("Do"), QDateTime(dan.addDays(1), QTime(0, 0))}};
        // Adds the condition and its value together, so the text and the bindings cannot drift
        // apart; the placeholder must carry the name of the takings column. If that column is NULL
        // in the takings row, the condition is met by no line and the list is empty.
        const auto uslov = [&](bool da, const char* izraz, const char* kolona) {
            if (!da) return;
            sql += QLatin1String(izraz);
            v.push_back({QLatin1String(kolona), paz.value(QLatin1String(kolona))});
        };
        uslov(lager, " AND s.Zlg_Id = :Zlg_Id", "Zlg_Id");
        uslov(status, " AND z.Smr_Id = :Smr_Id", "Smr_Id");
        uslov(tipRobe, " AND r.Tr_Id = :Tr_Id", "Tr_Id");
        uslov(stopaPDV, " AND s.Por_Id = :Por_Id", "Por_Id");
        rsLista = Sql::upit(db, sql + s(" ORDER BY z.Zim_Red_Br, s.Sim_Red_Br, s.Sim_Id"), v);
    } catch (const std::exception&) {
        greskaOsvezavanja();
    }
}

int clsStavkeMLPracuna::Dodaj(int zimId) {
    return modOpsti::Tiho(kIzvorSim, "Dodaj", -1, [&] {
        Transakcija tr;
        // Checked inside the transaction, before anything is written.
        if (racunProknjizen(zimId)) return -1;
        Sql::Vezivanja v = dokument::vezivanja(*this, kSim, true);
        // Discount, rebate and tax come in with the first change.
        for (Sql::Vez& k : v) {
            // The argument decides which invoice gets the line, even if lngZimId holds something
            // else.
            if (k.ime == QLatin1String("Zim_Id")) k.vrednost = zimId;
            if (k.ime == QLatin1String("Sim_Pros_Cen") || k.ime == QLatin1String("Sim_Popust") ||
                k.ime == QLatin1String("Sim_Rabat") || k.ime == QLatin1String("Sim_Porez"))
                k.vrednost = 0.0;
            // Gives a later discount its base: Izmeni needs the price before the discount to work
            // out the new one. Only the stored columns are set here, not the members, so the line
            // has to be loaded again before such a change.
            if (k.ime == QLatin1String("Sim_Prod_Cen_Bez_Popusta")) k.vrednost = dblProdCen;
            if (k.ime == QLatin1String("Sim_Vrednost"))
                k.vrednost = ZaokruziNaParno(dblKolicina * dblProdCen, 2);
        }
        QStringList kolone, mesta;
        for (const Sql::Vez& k : v) {
            kolone << k.ime;
            mesta << QLatin1Char(':') + k.ime;
        }
        // The new id comes back from the insert itself. The header's total is not touched by this
        // method; Izmeni or OsveziUkupno brings it up to date.
        const int id =
            Sql::skalar(modBaza::cnBaza(),
                        s("INSERT INTO Sim_Rac (") + kolone.join(s(", ")) + s(") VALUES (") +
                            mesta.join(s(", ")) + s(") RETURNING Sim_Id"),
                        v)
                .toInt();
        if (id <= 0) throw Greska(kIzvorSim, s("Dodaj"));
        aktivnostSim(1, id);
        tr.Potvrdi();
        return id;
    });
}

bool clsStavkeMLPracuna::DodajStavke(int zimId, std::span<clsStavkeMLPracuna> stavke) {
    // Nothing to add counts as success, even for a posted or missing invoice, because the header
    // is not read.
    if (stavke.empty()) return true;
    return modOpsti::Tiho(kIzvorSim, "DodajStavke", false, [&] {
        const QSqlDatabase db = modBaza::cnBaza();
        Transakcija tr;
        // The invoice's posted flag, its lines' sum and each rate, read before anything is
        // written.
        QHash<int, QVariant> stope;
        double zbir = 0;
        for (const clsStavkeMLPracuna& st : stavke) {
            // One read per different tax id: lines with ids 1, 1, 2, 1 cost two reads. The posted
            // flag and the sum come along each time and stay the same, as nothing has been written
            // yet.
            if (stope.contains(st.lngPorId)) continue;
            const RecordSet rs = Sql::upit(
                db,
                s("SELECT z.Zim_Proknjizeno, (SELECT p.Por_Stopa FROM Porezi p WHERE p.Por_Id = "
                  ":PorId), (SELECT SUM(s.Sim_Vrednost) FROM Sim_Rac s WHERE s.Zim_Id = "
                  "z.Zim_Id) FROM Zim_Rac z WHERE z.Zim_Id = :Id"),
                {{s("Id"), zimId}, {s("PorId"), st.lngPorId}});
            // A missing or posted invoice refuses the whole batch before the first insert.
            if (rs.Eof() || modStandardneFunkcije::DajLogickoPolja(rs.value(0))) return false;
            stope.insert(st.lngPorId, rs.value(1));
            zbir = modStandardneFunkcije::DajBrojPolja(rs.value(2));
        }
        // Without activity rows or serial numbers no line's id is needed: the writes are not
        // waited for.
        const bool saId = sesija().blnKorisnickeAktivnosti || saSerijskimBrojevima();
        for (clsStavkeMLPracuna& st : stavke) {
            // As Dodaj stores the line and the change then finds it.
            st.lngZimId = zimId;
            // Plays the stored line as Dodaj would leave it: discount 0 and the price as entered.
            // A discount is therefore seen as new and is worked out from the line's
            // dblProdCenBezPopusta, which the caller must have filled: 100 there with a discount
            // of 10 gives a price of 90. The caller's own line object receives the results.
            obracunaj(st,
                      {.popust = 0.0,
                       .cena = st.dblProdCen,
                       .bezPopusta = st.dblProdCen,
                       .robId = st.lngRobId},
                      stope.value(st.lngPorId));
            const Sql::Vezivanja v = dokument::vezivanja(st, kSim, true);
            QStringList kolone, mesta;
            for (const Sql::Vez& k : v) {
                kolone << k.ime;
                mesta << QLatin1Char(':') + k.ime;
            }
            const QString sql = s("INSERT INTO Sim_Rac (") + kolone.join(s(", ")) +
                                s(") VALUES (") + mesta.join(s(", ")) + QLatin1Char(')');
            // Stays 0 when the ids are not asked for, so a caller cannot count on it after every
            // batch.
            st.lngSimId = 0;
            if (saId) {
                st.lngSimId = Sql::skalar(db, sql + s(" RETURNING Sim_Id"), v).toInt();
                if (st.lngSimId <= 0) throw Greska(kIzvorSim, s("DodajStavke"));
                // Two activity rows, added and changed, are written for the line, the same trail
                // that Dodaj followed by Izmeni leaves.
                aktivnostSim(1, st.lngSimId);
                serijskiPoKolicini(st.lngSimId, st.dblKolicina);
                aktivnostSim(2, st.lngSimId);
            } else {
                Sql::posalji(db, sql, v);
            }
            // Grows from the sum read at the start, so the header gets its total without another
            // read. Lines worth 100.00 already stored and a new one of 90.00 make 190.00.
            zbir += st.dblVrednost;
        }
        Sql::posalji(db, s("UPDATE Zim_Rac SET Zim_Vrednost = :V WHERE Zim_Id = :Id"),
                     {{s("V"), ZaokruziNaParno(zbir, 2)}, {s("Id"), zimId}});
        // Lines and total are confirmed together; an error before this point leaves the invoice
        // without any of the new lines.
        tr.Potvrdi();
        return true;
    });
}

int clsStavkeMLPracuna::Izmeni(int simId) {
    return modOpsti::Tiho(kIzvorSim, "Izmeni", -1, [&] {
        // The line's invoice (as DajZimID finds it), its posted flag and the new rate.
        Transakcija tr;
        // Must come before the write, since the stored discount, price and article are what tells
        // obracunaj which of them was changed.
        const RacunStavke r = racunStavke(simId, lngPorId);
        if (r.proknjizen) return -1;
        const int zimId = r.zimId;
        const RecordSet& rs = r.stavka;
        using modStandardneFunkcije::DajBrojPolja;
        obracunaj(*this,
                  {.popust = rs.value(s("Sim_Popust")),
                   .cena = DajBrojPolja(rs.value(s("Sim_Prod_Cen"))),
                   .bezPopusta = DajBrojPolja(rs.value(s("Sim_Prod_Cen_Bez_Popusta"))),
                   .robId = int(DajBrojPolja(rs.value(s("Rob_Id"))))},
                  r.porStopa);

        // The line is written first because the total is summed from the table. The serial number
        // movement follows with the new quantity, and an error in any of these steps keeps the
        // change from being confirmed.
        upisiStavku(dokument::vezivanja(*this, kSim, false), simId);
        osveziUkupno(zimId);
        serijskiPoKolicini(simId, dblKolicina);
        aktivnostSim(2, simId);
        tr.Potvrdi();
        return simId;
    });
}

// Writes the average without looking at the posted flag and without refreshing the total, as the
// average is no part of the line's value. The receipt line is replaced only by a positive
// supIdNovi; with 0 the stored link stays.
int clsStavkeMLPracuna::IzmeniProsecnuCenu(int simId, double prosecnaCena, int supIdNovi) {
    return modOpsti::Tiho(kIzvorSim, "IzmeniProsecnuCenu", -1, [&] {
        Sql::Vezivanja v{{s("Id"), simId}, {s("Cena"), prosecnaCena}};
        QString sql = s("UPDATE Sim_Rac SET Sim_Pros_Cen = :Cena");
        if (supIdNovi > 0) {
            sql += s(", Sup_Id = :SupId");
            v.push_back({s("SupId"), supIdNovi});
        }
        return Sql::izmeniJedanRed(modBaza::cnBaza(), sql + s(" WHERE Sim_Id = :Id"), v, kIzvorSim)
                   ? simId
                   : -1;
    });
}

bool clsStavkeMLPracuna::Brisi(int simId) {
    return modOpsti::Tiho(kIzvorSim, "Brisi", false, [&] {
        Transakcija tr;
        const RacunStavke r = racunStavke(simId, 0);
        if (r.proknjizen) return false;
        // Kept before the delete, because afterwards the line can no longer tell which invoice's
        // total to refresh.
        const int zimId = r.zimId;
        Sql::izvrsi(modBaza::cnBaza(), s("DELETE FROM Sim_Rac WHERE Sim_Id = :Id"),
                    {{s("Id"), simId}});
        osveziUkupno(zimId);
        // A failure here is raised, not returned, so that the line already deleted above comes
        // back with the rollback.
        if (!clsSerijskiBrojevi().BrisiStavkePoDokumentu(kDokMPR, simId))
            throw Greska(kIzvorSim, s("Brisi"));
        aktivnostSim(3, simId);
        tr.Potvrdi();
        return true;
    });
}

// Errors are not caught here but go on to the caller, unlike in the methods that add or change a
// line.
void clsStavkeMLPracuna::OsveziUkupno(int zimId) { osveziUkupno(zimId); }

// Takes the tax out of a value that already contains it: 120 at a rate of 20 gives 120 * 20 / 120
// = 20, while dblPorez would hold 24 for the same line. The guard avoids dividing by zero at a
// rate of -100.
double clsStavkeMLPracuna::PorezUVrednosti(double vrednost, double stopa) {
    return stopa <= -100 ? 0 : ZaokruziNaParno(vrednost * stopa / (100 + stopa), 2);
}

// A missing line raises an error, so 0 is not handed out as if it were an invoice.
int clsStavkeMLPracuna::DajZimID(int simId) {
    const RecordSet rs = Sql::upit(
        modBaza::cnBaza(), s("SELECT Zim_Id FROM Sim_Rac WHERE Sim_Id = :Id"), {{s("Id"), simId}});
    if (rs.Eof()) throw Greska(kIzvorSim, s("DajZimID"));
    return rs.value(0).toInt();
}

// Looks for the article on invoices of the active firm from the same day with a lower number,
// posted or not. The first argument is not used. A failed read shows the message and answers
// false.
bool clsStavkeMLPracuna::RobaJeVecPrebacena(int, int redBr, const QDateTime& datum, int robId) {
    try {
        const QDate dan = datum.date();
        return Sql::skalar(modBaza::cnBaza(),
                           s("SELECT COUNT(*) FROM Sim_Rac s JOIN Zim_Rac z ON z.Zim_Id = "
                             "s.Zim_Id WHERE z.Kom_Id = :KomId AND z.Zim_Red_Br < :RedBr AND "
                             "s.Rob_Id = :RobId AND z.Zim_Datum >= :Od AND z.Zim_Datum < :Do"),
                           {{s("KomId"), sesija().lngKomId},
                            {s("RedBr"), redBr},
                            {s("RobId"), robId},
                            {s("Od"), QDateTime(dan, QTime(0, 0))},
                            {s("Do"), QDateTime(dan.addDays(1), QTime(0, 0))}})
                   .toInt() > 0;
    } catch (const std::exception&) {
        greskaOsvezavanja();
        return false;
    }
}

bool clsStavkeMLPracuna::DaLiJeBiloPromeneCene(int robId, double cena) {
    try {
        // The procedure gets today's date at midnight and the session's register, and a result
        // above 0 means a change. A failed call also answers false after its message, so false
        // alone does not prove that the price stayed the same.
        return dba_.RunSPReturnInteger(
                   s("s_Stv_Lag_Da_Li_Je_Bilo_Promene_Cene"),
                   {parametri::ceo("@RobId", robId),
                    parametri::datum("@Datum", QDateTime(Sat::danas(), QTime(0, 0))),
                    parametri::broj("@Cena", cena), parametri::ceo("@KasId", sesija().lngKasId)}) >
               0;
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(s("Kasa"), s("Greska"));
        return false;
    }
}

// A failed read gives false, the same answer as for an article not on the invoice.
bool clsStavkeMLPracuna::RobaVecPostojiNaRacunu(int zimId, int robId) {
    return modOpsti::Tiho(kIzvorSim, "RobaVecPostojiNaRacunu", false, [&] {
        return Sql::skalar(modBaza::cnBaza(),
                           s("SELECT COUNT(*) FROM Sim_Rac WHERE Zim_Id = :ZimId AND Rob_Id = "
                             ":RobId"),
                           {{s("ZimId"), zimId}, {s("RobId"), robId}})
                   .toInt() > 0;
    });
}

// When the article is on several lines, the one with the lowest id is given. With none, MIN is
// NULL and the answer is 0.
int clsStavkeMLPracuna::DajIdPrebaceneRobe(int zimId, int robId) {
    return modOpsti::Tiho(kIzvorSim, "DajIdPrebaceneRobe", 0, [&] {
        return Sql::skalar(modBaza::cnBaza(),
                           s("SELECT MIN(Sim_Id) FROM Sim_Rac WHERE Zim_Id = :ZimId AND Rob_Id = "
                             ":RobId"),
                           {{s("ZimId"), zimId}, {s("RobId"), robId}})
            .toInt();
    });
}

}  // namespace zorel
