// The procedures of places, municipalities and local communities beyond the plain five of
// their declarations: lists and views with the names they deliver, the searches of the
// transfers, and the adds that differ.
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"
#include "masterdata/mesta/SifarniciMesta.h"

namespace zorel::masterdata::mesta {
namespace {

void regMestaProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

bool ima(const PozivProcedure& p, const char* ime) {
    for (const auto& par : p.parametri())
        if (par.ime.compare(QLatin1String(ime), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// PL: how many legal persons have the place (none shows nothing); MESTO: the place as the
// address book prints it.
const QString kMestaMestaProcedures =
    s("SELECT m.Mes_Id, m.MES_NAZIV, m.Mes_Postanski_Broj, m.Mes_Oznaka, m.Drz_Id, d.Drz_NAZIV, "
      "d.Drz_Oznaka, "
      "m.Pod_Id, p.Pod_NAZIV, ");
const QString kMestaIz =
    s(" FROM Mesta m LEFT JOIN Drzave d ON d.Drz_Id = m.Drz_Id "
      "LEFT JOIN Podrucja p ON p.Pod_Id = m.Pod_Id ");

const QString kOpstineMestaProcedures =
    s("SELECT o.Ops_Id, o.Ops_Sifra, o.Ops_NAZIV, o.Ops_Samodoprinos, o.Ops_Tekuci_Racun, "
      "o.Ops_Poziv_Na_Broj_Sufiks, o.Ops_Id_Filijala, f.Ops_NAZIV AS Filijala_NAZIV "
      "FROM Opstine o LEFT JOIN Opstine f ON f.Ops_Id = o.Ops_Id_Filijala ");

const QString kMZMestaProcedures =
    s("SELECT z.Mz_Id, z.Ops_Id, z.Mz_Sifra, z.Mz_Naziv, o.Ops_NAZIV AS Ops_Naziv, "
      "z.Mz_Tekuci_Racun, "
      "z.Mz_Poziv_Na_Broj, z.Mz_Samodoprinos FROM Mesne_Zajednice z LEFT JOIN Opstine o ON "
      "o.Ops_Id = z.Ops_Id ");

void registrujMesta() {
    regMestaProcedures("s_Mesta_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            kMestaMestaProcedures +
            s("NULLIF((SELECT COUNT(*) FROM Pravna_Lica l WHERE l.Mes_Id = m.Mes_Id), 0) AS PL") +
            kMestaIz + s("ORDER BY m.Mes_Id")));
    });
    regMestaProcedures("s_Mesta_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kMestaMestaProcedures +
                               s("TRIM(COALESCE(m.Mes_Postanski_Broj, '') || ' ' || "
                                 "COALESCE(m.MES_NAZIV, '')) AS MESTO") +
                               kMestaIz + s("WHERE m.Mes_Id = :id"),
                           {{s("id"), p.p(s("@MesId"))}}));
    });
    regMestaProcedures("s_Mesta_Dodaj", [](PozivProcedure& p) {
        // The partner card names a place by name and postal code only: it takes the place
        // that has both, and adds it when there is none.
        if (!ima(p, "@DrzId")) {
            const Sql::Vezivanja v = {{s("n"), p.p(s("@Naziv"))},
                                      {s("b"), p.pText(s("@PostanskiBroj"))}};
            const QVariant id = p.skalar(s("SELECT Min(Mes_Id) FROM Mesta WHERE MES_NAZIV = :n "
                                           "AND COALESCE(Mes_Postanski_Broj, '') = :b"),
                                         v);
            if (id.isValid()) return p.postaviIzlaz(id);
        }
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj, Mes_Oznaka, Drz_Id, Pod_Id) "
              "VALUES (:n, :b, :o, :d, :p) RETURNING Mes_Id"),
            {{s("n"), p.pNull(s("@Naziv"))},
             {s("b"), p.pNull(s("@PostanskiBroj"))},
             {s("o"), p.pNull(s("@Oznaka"))},
             {s("d"), p.pNull(s("@DrzId"))},
             {s("p"), p.pNull(s("@PodId"))}}));
    });
    // Of several places with the code, the first added.
    regMestaProcedures("s_Mesta_Nadji_Po_Postanskom_Broju", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(s("SELECT Min(Mes_Id) FROM Mesta WHERE Mes_Postanski_Broj = :b"),
                                {{s("b"), p.pText(s("@PostanskiBroj"))}}));
    });
}

void registrujOpstine() {
    regMestaProcedures("s_Opstine_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kOpstineMestaProcedures + s("ORDER BY o.Ops_Id")));
    });
    regMestaProcedures("s_Opstine_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kOpstineMestaProcedures + s("WHERE o.Ops_Id = :id"),
                           {{s("id"), p.p(s("@OpsId"))}}));
    });
    regMestaProcedures("s_Opstine_Dodaj", [](PozivProcedure& p) {
        // The first municipality has no other to be served by: it is its own branch.
        const bool prva = !p.skalar(s("SELECT Min(Ops_Id) FROM Opstine")).isValid();
        const QVariant filijala = p.pNull(s("@OpsIdFilijala"));
        const QVariant id = p.skalar(
            s("INSERT INTO Opstine (Ops_Id_Filijala, Ops_Sifra, Ops_NAZIV, Ops_Samodoprinos, "
              "Ops_Tekuci_Racun, "
              "Ops_Poziv_Na_Broj_Sufiks) VALUES (:f, :s, :n, :sd, :r, :pb) RETURNING Ops_Id"),
            {{s("f"), filijala},
             {s("s"), p.pNull(s("@Sifra"))},
             {s("n"), p.pNull(s("@Naziv"))},
             {s("sd"), p.p(s("@Samodoprinos"))},
             {s("r"), p.pNull(s("@TekuciRacun"))},
             {s("pb"), p.pNull(s("@PozivNaBrojSufiks"))}});
        if (prva && filijala.isNull())
            p.izvrsi(s("UPDATE Opstine SET Ops_Id_Filijala = Ops_Id WHERE Ops_Id = :id"),
                     {{s("id"), id}});
        p.postaviIzlaz(id);
    });
    regMestaProcedures("s_Opstine_Nadji_Po_Sifri", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(s("SELECT Min(Ops_Id) FROM Opstine WHERE Ops_Sifra = :s"),
                                {{s("s"), p.pText(s("@Sifra"))}}));
    });
}

void registrujMZ() {
    // -1 (or none): the communities of every municipality.
    regMestaProcedures("s_Mesne_Zajednice_Lista", [](PozivProcedure& p) {
        const int ops = p.pInt(s("@OpsId"));
        if (ops > 0)
            p.vratiSkup(p.upit(kMZMestaProcedures + s("WHERE z.Ops_Id = :o ORDER BY z.Mz_Id"),
                               {{s("o"), ops}}));
        else
            p.vratiSkup(p.upit(kMZMestaProcedures + s("ORDER BY z.Mz_Id")));
    });
    regMestaProcedures("s_Mesne_Zajednice_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(kMZMestaProcedures + s("WHERE z.Mz_Id = :id"), {{s("id"), p.p(s("@MzId"))}}));
    });
}

}  // namespace

void registrujProcedure() {
    registrujMesta();
    registrujOpstine();
    registrujMZ();
}

}  // namespace zorel::masterdata::mesta
