// The procedures of the roles table (s_Uloge_*).
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"

namespace zorel::core::prijava {
namespace {

void reg(const char* ime, Procedura p) { KatalogProcedura::registruj(s(ime), std::move(p)); }

// The readers ask for the name as "Ulo_NAZIV".
const char* kKoloneUlogeProcedure =
    "SELECT Ulo_Id, Ulo_Sifra, Ulo_Naziv AS \"Ulo_NAZIV\" FROM Uloge";

// A text parameter cut to its column's width; an empty text is Null.
QVariant tekstUlogeProcedure(const PozivProcedure& p, const char* ime, int sirina) {
    const QVariant v = p.pNull(s(ime));
    return v.isValid() ? QVariant(v.toString().left(sirina)) : v;
}

Sql::Vezivanja podaci(const PozivProcedure& p) {
    return {{s("sifra"), tekstUlogeProcedure(p, "@Sifra", 2)},
            {s("naziv"), tekstUlogeProcedure(p, "@Naziv", 50)}};
}

}  // namespace

void registrujProcedureUloga() {
    reg("s_Uloge_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s(kKoloneUlogeProcedure) + s(" ORDER BY Ulo_Sifra, Ulo_Id")));
    });
    reg("s_Uloge_Lista_Po_Korisniku", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(s("SELECT Ulo_Id FROM Korisnici_Uloge WHERE Kor_Id = :kor ORDER BY Ulo_Id"),
                   {{s("kor"), p.p(s("@KorId"))}}));
    });
    reg("s_Uloge_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s(kKoloneUlogeProcedure) + s(" WHERE Ulo_Id = :id"),
                           {{s("id"), p.p(s("@UloId"))}}));
    });
    reg("s_Uloge_Dodaj", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Uloge (Ulo_Sifra, Ulo_Naziv) VALUES (:sifra, :naziv) RETURNING Ulo_Id"),
            podaci(p)));
    });
    reg("s_Uloge_Izmeni", [](PozivProcedure& p) {
        Sql::Vezivanja v = podaci(p);
        v.append({s("id"), p.p(s("@UloId"))});
        p.izvrsi(s("UPDATE Uloge SET Ulo_Sifra = :sifra, Ulo_Naziv = :naziv WHERE Ulo_Id = :id"),
                 v);
    });
    // The role's memberships and rights rows go with it (the catalogue runs the procedure as
    // one transaction), so no user keeps rights through a role that no longer exists.
    reg("s_Uloge_Brisi", [](PozivProcedure& p) {
        const Sql::Vezivanja v{{s("id"), p.pInt(s("@UloId"))}};
        if (v.first().vrednost.toInt() <= 0) return;
        p.izvrsi(s("DELETE FROM Korisnici_Uloge WHERE Ulo_Id = :id"), v);
        p.izvrsi(s("DELETE FROM Prava_Pristupa WHERE Ulo_Id = :id"), v);
        p.izvrsi(s("DELETE FROM Uloge WHERE Ulo_Id = :id"), v);
    });
}

}  // namespace zorel::core::prijava
