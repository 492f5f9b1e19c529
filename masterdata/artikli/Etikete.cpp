/*
 * Prints article labels, three side by side. StampajEtikete picks the source of the articles (a
 * document, a warehouse's stock or the price list), asking the user where the arguments leave it
 * open. ListEtiketa then folds the source rows into sheet rows that hold three labels each, and
 * rptGestra_1 lays out one such row as the report's detail section. The parts meet through column
 * names: sources supply the names in kIzvora, while the sheet and the report share the kPolja
 * names with the place 1 to 3 appended.
 */
#include "masterdata/artikli/Etikete.h"

#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

namespace zorel::Etikete {
namespace {

#define S QStringLiteral

using modStandardneFunkcije::DajTekstPolja;

// Maps a document kind to the function that returns its rows for a document id.
Upisnik<int, Izvor>& izvori() {
    static Upisnik<int, Izvor> u(S("Etikete"));
    return u;
}

// kPolja, kIzvora and the lengths in ListEtiketa run in parallel, and index 4 is the price, which
// the loops there treat apart. A column moved in one must move in all three.
const char* const kPolja[] = {"Rob_Sifra_", "Rob_Sifra_Dob_", "Rob_Naziv_", "Rob_Bar_Kod_",
                              "Cena_"};
const char* const kIzvora[] = {"Rob_Sifra", "Rob_Sifra_Dob", "Rob_NAZIV", "Rob_Bar_Kod", "Cena"};

// Label geometry in twips: three across an A4 page.
constexpr int kSirina = 3640;
// Three widths take 10920 of the roughly 11906 twips of an A4 page; the height is about 30 mm.
constexpr int kVisina = 1700;

int opcija(const char* prva, const char* druga) {
    izbori::Opcije o;
    o.lngBrojOpcija = 2;
    o.strNaziv1 = QString::fromUtf8(prva);
    o.strNaziv2 = QString::fromUtf8(druga);
    izbori::Prikazi(o);
    return o.lngOpcija;
}

// Ends in a comma: whoever uses it must add an expression AS Cena and name the Roba table r.
const char* const kKoloneIzvora =
    "SELECT r.Rob_Sifra, r.Rob_Sifra_Dob, r.Rob_NAZIV, r.Rob_Bar_Kod, ";

}  // namespace

QString KoloneIzvora() { return QLatin1String(kKoloneIzvora); }

void registruj(Dokument d, Izvor izvor) { izvori().registruj(int(d), std::move(izvor)); }
void odjavi(Dokument d) { izvori().odjavi(int(d)); }

// Places fill from left to right across source rows. Quantities 2, 0 and 2 of articles A, B and C
// give the rows A A C and C, the last with places 2 and 3 unset. A closed source gives an empty
// list that still has its columns.
RecordSet ListEtiketa(const RecordSet& izvorni, bool poKomadu) {
    QVector<PoljeDefinicija> polja;
    for (int i = 1; i <= 3; ++i)
        for (int k = 0; k < 5; ++k) {
            const QString ime = QLatin1String(kPolja[k]) + QString::number(i);
            const int duzina[] = {5, 30, 150, 20, 8};
            polja.push_back({ime, k == 4 ? AdoTip::adDouble : AdoTip::adVarWChar, duzina[k]});
        }
    RecordSet list = RecordSet::napravi(polja);
    if (!izvorni.IsOpen()) return list;
    RecordSet rs = izvorni.Clone();
    // Without a Kolicina column each source row gives one label, even when poKomadu is set.
    const bool kolicine = poKomadu && rs.indeksPolja(S("Kolicina")) >= 0;
    int mesto = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        // A quantity that rounds to 0, or a negative one, prints no label for the row.
        const int komada =
            kolicine ? int(ZaokruziNaParno(
                           modStandardneFunkcije::DajBrojPolja(rs.value(S("Kolicina"))), 0))
                     : 1;
        for (int n = 0; n < komada; ++n) {
            // The sheet row stays open until its third place is filled; the Update after the loop
            // stores a row left partly filled.
            if (mesto == 0) list.AddNew();
            for (int k = 0; k < 5; ++k) {
                const int i = rs.indeksPolja(QLatin1String(kIzvora[k]));
                // A column the source lacks gives a null value, so a missing price stays null
                // instead of becoming 0.
                const QVariant v = i < 0 ? QVariant() : rs.value(i);
                list.setValue(QLatin1String(kPolja[k]) + QString::number(mesto + 1),
                              k == 4 ? v : QVariant(DajTekstPolja(v).trimmed()));
            }
            if (++mesto == 3) {
                list.Update();
                mesto = 0;
            }
        }
    }
    if (mesto > 0) list.Update();
    if (list.RecordCount() > 0) list.MoveFirst();
    return list;
}

report::Izvestaj rptGestra_1(const QString& natpisCene) {
    using namespace report;
    Izvestaj r;
    r.poljaUYu = false;
    Sekcija& d = r.dodajSekciju(S("Detalji"), Oblast::Detalji, kVisina);
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        const int x = (i - 1) * kSirina;
        Font sifra{.ime = S("Arial Narrow"), .velicina = 10};
        d.polje(S("fldSifra") + n, S("Rob_Sifra_") + n, x + 60, 40, 1200, 260, sifra);
        d.polje(S("fldSifraDob") + n, S("Rob_Sifra_Dob_") + n, x + 1300, 40, kSirina - 1400, 260,
                sifra);
        Objekat& naziv = d.polje(i == 1 ? S("fldNaziv") : S("fldNaziv") + n, S("Rob_Naziv_") + n,
                                 x + 60, 320, kSirina - 160, 560, {.velicina = 11});
        // The name ends at 880 and the price line starts at 920, so a longer name must not stretch
        // the field.
        naziv.mozeRasti = false;
        Objekat& natpis =
            d.tekst(S("lblVPC") + n, x + 60, 920, 900, 380, natpisCene, {.velicina = 14});
        if (i > 1) {
            // An empty place at the end of the sheet shows no caption.
            const QString polje = S("Rob_Naziv_") + n;
            // Place 1 needs no condition, because a sheet row is opened only for a label that
            // fills it. The field name is captured by value, since the condition runs after this
            // loop has ended.
            natpis.uslov = [polje](const Kontekst& k) {
                return k.vrednost(polje).toString().size() >= 3;
            };
        }
        Objekat& cena = d.polje(S("fldCena") + n, S("Cena_") + n, x + 960, 920, kSirina - 1060, 380,
                                {.velicina = 14, .podebljan = true});
        cena.format = S("##,##0.00");
        cena.poravnanje = Poravnanje::Desno;
        d.polje(S("fldBarKod") + n, S("Rob_Bar_Kod_") + n, x + 60, 1340, kSirina - 160, 260, sifra);
        // The frame is 40 twips smaller than the label each way, which leaves a gap to its
        // neighbours. It has no condition, so empty places are framed too.
        d.okvir(S("okvir") + n, x, 0, kSirina - 40, kVisina - 40);
    }
    return r;
}

std::shared_ptr<report::StranicaModel> Slozi(const RecordSet& list, const QString& natpisCene) {
    return rptGestra_1(natpisCene).slozi(list);
}

}  // namespace zorel::Etikete

namespace zorel::modStampa {

// The first match decides: zurId, then znivId, then zipId, then the stock of zlgId, and last the
// price list of the firm. robId narrows the stock and the price list, not the documents.
void StampajEtikete(int zlgId, int robId, int zurId, int znivId, int zipId) {
    using namespace Etikete;
    bool veleprodaja = false;
    // The warehouse is asked for even when robId is given. A form that is missing or returns no
    // positive id leaves zlgId at 0, which leads to the price list.
    if (zlgId == 0 && zurId == 0 && znivId == 0 && zipId == 0) {
        if (QObject* o = modMetod::NapraviFormu(S("F_Zlg_Izbor"))) {
            const std::unique_ptr<QObject> vlasnik(o);
            Modalno::PrikaziModalno(o);
            zlgId = qMax(0, o->property("Zlg_Id").toInt());
            veleprodaja = zlgId > 0 && o->property("Zlg_Veleprodaja").toBool();
        }
    }
    const QSqlDatabase db = modBaza::cnBaza();
    RecordSet izvor;
    bool poKomadu = false;
    // A kind with no registered source leaves izvor closed, and the call then ends without a
    // report.
    auto dokument = [&](Dokument d, int id) {
        if (const Izvor* i = izvori().nadji(int(d))) izvor = (*i)(id, poKomadu);
    };
    if (zurId != 0) {
        dokument(Dokument::UlazniRacun, zurId);
    } else if (znivId >= 1) {
        dokument(Dokument::Nivelacija, znivId);
    } else if (zipId < 1 && zlgId != 0) {
        const bool poGrupi = opcija("Sve sa lagera", "Po grupi") != 1;
        Sql::Vezivanja v{{S("ZlgId"), zlgId}};
        QString sql = QLatin1String(kKoloneIzvora) +
                      S("s.Slg_Prod_Cen AS Cena FROM Stv_Lag s INNER JOIN Roba r ON r.Rob_Id = "
                        "s.Rob_Id WHERE s.Zlg_Id = :ZlgId");
        if (robId != 0) {
            sql += S(" AND s.Rob_Id = :RobId");
            v.push_back({S("RobId"), robId});
        }
        if (poGrupi) {
            int grpId = 0;
            if (QObject* o = modMetod::NapraviFormu(S("F_Grp_Izbor"))) {
                const std::unique_ptr<QObject> vlasnik(o);
                o->setProperty("Tr_Id", 13);
                Modalno::PrikaziModalno(o);
                grpId = o->property("Grp_Id").toInt();
            }
            // The condition is added even when no group was chosen: grpId is then 0, so the result
            // is not the whole stock.
            sql += S(" AND r.Grp_Id = :GrpId");
            v.push_back({S("GrpId"), grpId});
        }
        izvor = Sql::upit(db, sql + S(" ORDER BY r.Rob_Sifra"), v);
    } else if (zipId < 1) {
        const bool saPdv = opcija("Bez PDV-a", "Sa PDV-om") != 1;
        Sql::Vezivanja v{{S("KomId"), sesija().lngKomId}};
        // With tax, a price of 100 at a rate of 20 gives 100 * 120 / 100 = 120; an article without
        // a rate keeps its price.
        QString sql =
            QLatin1String(kKoloneIzvora) +
            (saPdv ? S("r.Rob_Cena * (100 + COALESCE(p.Por_Stopa, 0)) / 100") : S("r.Rob_Cena")) +
            S(" AS Cena FROM Roba r LEFT JOIN Porezi p ON p.Por_Id = r.Por_Id WHERE r.Kom_Id = "
              ":KomId");
        if (robId != 0) {
            sql += S(" AND r.Rob_Id = :RobId");
            v.push_back({S("RobId"), robId});
        }
        izvor = Sql::upit(db, sql + S(" ORDER BY r.Rob_Sifra"), v);
    } else {
        dokument(Dokument::InternaPrijemnica, zipId);
    }
    if (!izvor.IsOpen() || izvor.RecordCount() == 0) return;
    const RecordSet list = ListEtiketa(izvor, poKomadu);
    Izv_Opsti::PrikaziIzvestaj(Slozi(list, veleprodaja ? S("VPC:") : S("MPC:")), TrenutniStampac());
}

}  // namespace zorel::modStampa

#undef S
