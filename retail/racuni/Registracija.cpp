// Retail invoices at start-up: the schema, the procedures, and the sides other folders declare
// for the retail invoice (the advances' closing, the stock choosers' retail line, the customer
// order's conversion).
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "reports/pregledi/IzvoriPregleda.h"
#include "retail/racuni/MaloprodajniRacun.h"
#include "retail/racuni/PorudzbeKupaca.h"
#include "retail/racuni/Racuni.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "retail/racuni/clsZimPlacanja.h"
#include "retail/register/ListaMLP.h"
#include "sales/avansi/MaloprodajniRacuni.h"
#include "sales/komision/IzvoriKomisiona.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/izbor/VisestrukiIzbor.h"
#include "stock/pozicije/OdjavaKomisiona.h"
#include "stock/pozicije/UmanjenjaStavki.h"
#include "ui/forma/DokumentKolone.h"

#include <memory>

namespace zorel::retail::racuni {
namespace {

// The stock choosers add a retail line and save it with its price worked out.
class StraneMaloprodajnogRacuna : public VisestrukiIzbor::MaloprodajniRacun {
  public:
    // Counts the stored lines with this article, so a line that is still being edited and not yet
    // saved is not seen.
    bool RobaVecPostojiNaRacunu(int zimId, int robId) override {
        return clsStavkeMLPracuna().RobaVecPostojiNaRacunu(zimId, robId);
    }
    // The initial values must come before the copy: they set the ids, price and quantity to 0 and
    // fetch the invoice's next line number, so running them later would wipe what the chooser
    // picked. A failure in either step comes back as -1.
    int Dodaj(const VisestrukiIzbor::StavkaMLP& s) override {
        clsStavkeMLPracuna st;
        if (!st.PostaviInicijalneVrednosti(s.lngZimId)) return -1;
        prepisi(st, s);
        return st.Dodaj(s.lngZimId);
    }
    // The stored line is loaded first so that what prepisi does not copy, such as the line number,
    // the discount and the rebate, keeps its stored value when the line is written back. Izmeni
    // answers the line's id or -1, hence the test against 0.
    bool Izmeni(int simId, const VisestrukiIzbor::StavkaMLP& s) override {
        clsStavkeMLPracuna st;
        if (!st.PostaviElementarnaSvojstva(simId)) return false;
        prepisi(st, s);
        return st.Izmeni(simId) > 0;
    }

  private:
    // The tax id matters beyond being stored: Izmeni looks up the rate by it. The price is taken
    // as entered, and whether a discount still applies to it is settled in Izmeni against the
    // stored line.
    static void prepisi(clsStavkeMLPracuna& st, const VisestrukiIzbor::StavkaMLP& s) {
        st.lngZimId = s.lngZimId;
        st.lngRobId = s.lngRobId;
        st.lngPorId = s.lngPorId;
        st.lngZlgId = s.lngZlgId;
        st.lngZlgIdVele = s.lngZlgIdVele;
        st.lngMagIdVele = s.lngMagIdVele;
        st.lngSupId = s.lngSupId;
        st.dblKolicina = s.dblKolicina;
        st.dblProdCen = s.dblProdCen;
    }
};

// The invoice's lines as the type-level lists of documents read them: all go out of stock.
RecordSet stavkeRacuna(const QSqlDatabase& db, int komId, int zimId) {
    Sql::Vezivanja v{{s("ZimId"), zimId}};
    QString sql =
        s("SELECT r.Rob_Sifra AS Sifra, 0.0 AS Kol_Ul, s.Sim_Kolicina AS Kol_Izl, "
          "s.Sim_Pros_Cen AS Pros_Cena, s.Sim_Prod_Cen AS Prod_Cena FROM Sim_Rac s "
          "JOIN Zim_Rac z ON z.Zim_Id = s.Zim_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id "
          "WHERE s.Zim_Id = :ZimId");
    // A komId of 0 or less reads the invoice whatever its firm. A positive one adds the condition
    // on the header, so an invoice of another firm gives no rows instead of an error.
    if (komId > 0) {
        sql += s(" AND z.Kom_Id = :KomId");
        v.push_back({s("KomId"), komId});
    }
    // Sim_Id settles the order of lines that share a line number, so repeated reads list them
    // alike.
    return Sql::upit(db, sql + s(" ORDER BY s.Sim_Red_Br, s.Sim_Id"), v);
}

// A retail invoice made or filled from a pre-invoice.
void registrujPredracune() {
    using namespace MaloprodajniRacuni;
    // The header callback answers the invoice's id, which the other two then take as zimId. Both
    // the header and the line callback turn a failure into -1.
    postaviPredracune(
        {.zaglavlje =
             [](int zimId, const ZaglavljeIzPredracuna& p) {
                 clsZaglavljeMLPracuna z;
                 // A positive zimId fills an existing invoice, loaded first so that fields not
                 // assigned below keep their values. Otherwise a new header starts from its
                 // initial values.
                 if (!(zimId > 0 ? z.PostaviSvojstva(zimId) : z.PostaviInicijalneVrednosti()))
                     return -1;
                 z.lngPlId = p.plId;
                 z.lngFlId = p.flId;
                 z.lngZiprId = p.ziprId;
                 z.datDatum = p.datum;
                 z.datValuta = p.valuta;
                 // The total starts from 0 and is rebuilt by the line callback: its call to Izmeni
                 // sets the header's value to the sum of the stored lines.
                 z.dblVrednost = 0;
                 z.strNapomena = p.napomena;
                 const int id = zimId > 0 ? z.Izmeni(zimId) : z.Dodaj();
                 return id > 0 ? id : -1;
             },
         .stavka =
             [](int zimId, const StavkaIzPredracuna& p) {
                 clsStavkeMLPracuna st;
                 if (!st.PostaviInicijalneVrednosti(zimId)) return -1;
                 st.lngZimId = zimId;
                 st.lngZlgId = p.zlgId;
                 st.lngRobId = p.robId;
                 st.lngPorId = p.porId;
                 // Replaces the next free number that the initial values proposed, so the line
                 // keeps the number it has on the pre-invoice.
                 st.lngRedBr = p.redBr;
                 st.dblKolicina = p.kolicina;
                 st.dblProdCen = p.prodCen;
                 st.dblPorez = p.porez;
                 // Dodaj stores the discount as 0 whatever the member holds, so the discount needs
                 // a second step. With a price of 100 and a discount of 10, the line is first
                 // stored at 100; Izmeni then sees a new discount beside an unchanged price and
                 // stores 100 - 10 * 100 / 100 = 90.
                 const int id = st.Dodaj(zimId);
                 // Reading the line back is required: Dodaj writes the price before the discount
                 // to the table but not to the member, which is still 0 here. Without this read
                 // the discounted price would come out as 0.
                 if (id <= 0 || !st.PostaviSvojstva(id)) return -1;
                 st.dblPopust = p.popust;
                 return st.Izmeni(id) == id ? id : -1;
             },
         .naplataVirmanom =
             [](int zimId) {
                 // Puts the whole stored value of the invoice on its first payment row with Npl_Id
                 // 1. The value is read as it stands, so the lines must already be in. An invoice
                 // without such a row gives false and nothing is written.
                 clsZaglavljeMLPracuna z;
                 if (!z.PostaviElementarnaSvojstva(zimId)) return false;
                 clsZimPlacanja pl;
                 pl.Izlistaj(zimId);
                 for (RecordSet& rs = pl.rsLista; rs.IsOpen() && !rs.Eof(); rs.MoveNext())
                     if (rs.value(s("Npl_Id")).toInt() == 1)
                         return pl.Izmeni(rs.value(s("Zrp_Id")).toInt(), z.dblVrednost);
                 return false;
             }});
}

// Posted again from the journal; in catering the preparation and the posting as one unit, the
// posting first for a receipt of value 0.
bool proknjiziIzDnevnika(int& zimId) {
    bool transakcija = true, datum = false;
    // Outside catering there is no preparation step, so the posting runs alone and no transaction
    // is opened here.
    if (sesija().strVrstaDelatnosti != QLatin1String("UGOSTITELJ"))
        return clsZaglavljeMLPracuna().Proknjizi(zimId, transakcija, datum);
    clsZaglavljeMLPracuna z;
    if (!z.PostaviElementarnaSvojstva(zimId)) return false;
    // Read before either step runs, so the order of the two is fixed by the value the invoice had
    // at the start.
    const bool nula = z.dblVrednost == 0;
    // Both steps share this transaction, so a failure in the second also undoes the first and the
    // invoice is not left half done.
    Transakcija t(Transakcija::SaPrvomNaredbom{});
    // In both orders && stops at the first failure, so the second step does not run on an invoice
    // whose first step failed.
    const bool ok =
        nula ? z.Proknjizi(zimId, transakcija, datum) && z.ProknjiziUgostiteljskiRacun(zimId)
             : z.ProknjiziUgostiteljskiRacun(zimId) && z.Proknjizi(zimId, transakcija, datum);
    if (!ok) {
        t.Odbaci();
        return false;
    }
    t.Potvrdi();
    return true;
}
// Posting goes through proknjiziIzDnevnika because its steps depend on the trade; unposting has no
// such branch and calls the class directly. The column names tell the journal where to find the
// invoice, its posted flag and its number.
Knjizenje::Klasa knjizenjeRacuna() {
    return {.Proknjizi = proknjiziIzDnevnika,
            .Rasknjizi = [](int& id) { return clsZaglavljeMLPracuna().Rasknjizi(id); },
            .zaglavlje = {.tabela = s("Zim_Rac"),
                          .kljuc = s("Zim_Id"),
                          .proknjizenoRob = s("Zim_Proknjizeno"),
                          .oznakaOpisa = s("MPR br. "),
                          .redBr = s("Zim_Red_Br")}};
}
// The goods lines of posted invoices: what they took from their location.
const char* kRobneStavkeMLP =
    " FROM Sim_Rac s JOIN Zim_Rac z ON z.Zim_Id = s.Zim_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id "
    "LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id ";
// Starts at WHERE and uses the aliases z, s and t, so the query before it must have joined
// Zim_Rac, Sim_Rac and Tipovi_Roba under these names, as kRobneStavkeMLP does. Further conditions
// are added after it with AND. Lines without a location are left out, since they took nothing from
// stock.
QString proknjizeneRobneStavke() {
    return s("WHERE z.Zim_Proknjizeno <> 0 AND s.Zlg_Id IS NOT NULL AND NOT ") +
           clsTipRobe::UslovUsluge(s("t"));
}
// Each issued line leaves its location at the average it recorded (Sim_Pros_Cen, which the
// reconstruction rewrites); selling values move on a location at selling prices. The journal
// entry is looked up once per invoice (its join before the lines) and the document type once
// per read: both compare codes in the collation SRPSKI, which costs on every line.
IzvoriKartice::Izvor izvorKarticeMLP() {
    // The left join keeps posted lines that have no journal entry; COALESCE then takes their
    // document type from Dokument. For 3 pieces with an average of 80 and a price of 100, the
    // outgoing cost value is 240 and the outgoing selling value 300, or 0 where the location is
    // not kept at selling prices. The last part names the column a reconstruction rewrites.
    return {.upit = s("SELECT s.Zlg_Id, NULL AS Mag_Id, s.Rob_Id, s.Sim_Id AS ID, 'MPR' AS "
                      "Dnev_Dok, d.Dnev_Red_Br, d.Dnev_Opis, COALESCE(d.Dok_Id, (SELECT "
                      "dk.Dok_Id FROM Dokument dk WHERE dk.Dok_Oznaka = 'MPR')) AS Dok_Id, "
                      "z.Pl_Id, z.Zim_Datum AS Datum, z.Zim_Br_Dok AS Br_Dok, 0 AS Kol_Ul, "
                      "s.Sim_Kolicina AS Kol_Izl, s.Sim_Pros_Cen AS Pros_cen, 0 AS Nab_Vred_Ul, "
                      "s.Sim_Kolicina * s.Sim_Pros_Cen AS Nab_Vred_Izl, s.Sim_Prod_Cen AS "
                      "Prod_Cen, 0 AS Prod_Vred_Ul, CASE WHEN l.Zlg_Prod_Cen <> 0 THEN "
                      "s.Sim_Kolicina * s.Sim_Prod_Cen ELSE 0 END AS Prod_Vred_Izl FROM Zim_Rac z "
                      "LEFT JOIN Dnevnik d ON d.Kom_Id = z.Kom_Id AND d.Dnev_Dok = 'MPR' AND "
                      "d.Dnev_Ident = z.Zim_Id JOIN Sim_Rac s ON s.Zim_Id = z.Zim_Id JOIN Roba r "
                      "ON r.Rob_Id = s.Rob_Id LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id JOIN "
                      "Zag_Lag l ON l.Zlg_Id = s.Zlg_Id ") +
                    proknjizeneRobneStavke(),
            .vrsta = IzvoriKartice::Vrsta::Izdavanje,
            .rekonstrukcija = {
                .tabela = s("Sim_Rac"), .kljuc = s("Sim_Id"), .cenaIzlaza = s("Sim_Pros_Cen")}};
}

// The retail invoice's fields with its register's columns first.
dokument::Opis deklaracijaMLP() {
    // The dialog is given by the same name under which registrujIzbore registers it, so a rename
    // has to be made in both places.
    return {.kod = s("MPR"),
            .dijalog = s("F_MLP_Ir_Det"),
            .registar = s("F_MLP_Ir_Lista"),
            .zaglavlje = kTabelaZim,
            .polja = forma::saKolonama(dokument::opisi(kZim), MlpLista::Kolone()),
            .stavke = kTabelaSim,
            .poljaStavki = forma::saKolonama(dokument::opisi(kSim), MlpLista::KoloneStavki())};
}

}  // namespace

// Declared outside the anonymous namespace because the definitions live in other source files,
// registrujSlanje for one. Inside it, these would be different functions, local to this file, and
// the program would not link.
void registrujPrometMaloprodaje();
void registrujSlanje();
void registrujPrijem();

void Registruj() {
    Shema::registruj({s("retail.racuni"), 90, s(":/retail/racuni/schema.sql"), {}});
    registrujSlanje();
    registrujPrijem();
    registrujProcedure();
    registrujProcedurePrometa();
    registrujPrometMaloprodaje();
    registrujIzbore();
    registrujIzvoreTK();
    // The sales-margin screens' lists.
    pregledi::registrujIzvorZarade(
        {.zarada =
             [](const QDateTime& od, const QDateTime& do_) {
                 // The list is filled into the object's rsLista and returned by value, so it
                 // outlives the object, which exists for this one call.
                 clsZimPlacanja z;
                 z.IzlistajZaradu(od, do_);
                 return z.rsLista;
             },
         .analitika =
             [](const QDateTime& od, const QDateTime& do_, int zlgId, bool lager, bool prodaja,
                int flId, bool poKupcima, bool ino) {
                 clsZimPlacanja z;
                 z.IzlistajAnalitikuZarade(od, do_, zlgId, lager, prodaja, flId, poKupcima, ino);
                 return z.rsLista;
             }});
    dokumenti::registruj({.kod = s("MPR"),
                          .knjizenje = knjizenjeRacuna(),
                          .kartica = izvorKarticeMLP(),
                          .stavke = StavkeDokumenta::Izvor{.stavke = stavkeRacuna},
                          .deklaracija = deklaracijaMLP()});
    // The sum of these quantities reduces goods receipt lines, with Sup_Id naming the receipt
    // line. An invoice line not tied to a receipt has nothing to reduce, so the extra condition
    // drops it.
    UmanjenjaStavki::izvori().registruj(
        {.vrsta = UmanjenjaStavki::Vrsta::MaloprodajaPrijemnice,
         .naziv = s("MPR"),
         .upit = s("SELECT s.Sup_Id AS Stavka_Id, s.Sim_Kolicina AS Kolicina") +
                 QLatin1String(kRobneStavkeMLP) + proknjizeneRobneStavke() +
                 s(" AND s.Sup_Id IS NOT NULL")});
    // No instalment names a retail invoice yet: Rate 0.
    OdjavaKomisiona::registruj({.vrsta = OdjavaKomisiona::Vrsta::Maloprodaja,
                                .naziv = s("MPR"),
                                .upit = s("SELECT s.Zlg_Id, s.Rob_Id, s.Sim_Kolicina AS "
                                          "Kolicina, 0 AS Rate, z.Zim_Datum AS Datum") +
                                        QLatin1String(kRobneStavkeMLP) + proknjizeneRobneStavke()});
    // Same lines as the entry before, with the selling price and the recorded average added.
    IzvoriKomisiona::registruj({.vrsta = IzvoriKomisiona::Vrsta::Maloprodaja,
                                .naziv = s("MPR"),
                                .upit = s("SELECT s.Zlg_Id, s.Rob_Id, z.Zim_Datum AS Datum, "
                                          "s.Sim_Kolicina AS Kolicina, s.Sim_Prod_Cen AS "
                                          "Prod_Cen, s.Sim_Pros_Cen AS Pros_Cen") +
                                        QLatin1String(kRobneStavkeMLP) + proknjizeneRobneStavke()});
    // An empty answer marks an invoice that could not be loaded, which a caller can tell apart
    // from one whose value is 0.
    MaloprodajniRacuni::postavi({.vrednost = [](int zimId) -> std::optional<double> {
                                     clsZaglavljeMLPracuna z;
                                     if (!z.PostaviSvojstva(zimId)) return std::nullopt;
                                     return z.dblVrednost;
                                 },
                                 .grupnoPoPorezima =
                                     [](int zimId) {
                                         clsZaglavljeMLPracuna z;
                                         z.NapuniListuGrupnoPoPorezima(zimId);
                                         return z.rsLista;
                                     }});
    // One shared instance can serve all choosers, because it holds no fields and makes a new line
    // object in each call.
    VisestrukiIzbor::registrujMaloprodajniRacun(std::make_shared<StraneMaloprodajnogRacuna>());
    registrujPredracune();
    registrujPorudzbe();
}

}  // namespace zorel::retail::racuni
