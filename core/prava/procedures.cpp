// The procedures of the access rights and of the firms per user: s_Prava_Pristupa_*.
#include "core/prava/UslovPrava.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"

namespace zorel::core::prava {
namespace {

// The ten flags in the order of s_Prava_Pristupa_Izmeni, with its parameter names.
struct Zastavica {
    const char* kolona;
    const char* parametar;
};
const Zastavica kZastavicePravaProcedures[] = {
    {"Pp_Lista", "@Lista"}, {"Pp_Dodaj", "@Dodaj"}, {"Pp_Izmeni", "@Izmeni"},
    {"Pp_Brisi", "@Brisi"}, {"Pp_Vidi", "@Vidi"},   {"Pp_Stampa", "@Stampa"},
    {"Pp_Sort", "@Sort"},   {"Pp_Sel", "@Sel"},     {"Pp_Filter", "@Filter"},
    {"Pp_Trazi", "@Trazi"},
};

QString kolone(const char* alias) {
    QString r = s("%1.Pp_Id, %1.Proc_Id, %1.Ulo_Id, %1.Oj_Id").arg(s(alias));
    for (const Zastavica& z : kZastavicePravaProcedures)
        r += s(", %1.%2").arg(s(alias), s(z.kolona));
    return r;
}

// The user's effective rows: one per process, a flag set when any of his rows sets it (NULL
// grants nothing). The row carries the lowest Pp_Id of his rows, with that row's role and unit.
QString efektivnaPrava(bool jedanProces) {
    QString zbir = s("SELECT MIN(pp.Pp_Id) AS Pp_Id");
    for (const Zastavica& z : kZastavicePravaProcedures)
        zbir += s(", MIN(CASE WHEN pp.%1 <> 0 THEN -1 ELSE 0 END) AS %1").arg(s(z.kolona));
    zbir += s(" FROM Prava_Pristupa pp WHERE ") + zorel::prava::uslovKorisnika();
    if (jedanProces) zbir += s(" AND pp.Proc_Id = :ProcId");
    zbir += s(" GROUP BY pp.Proc_Id");
    QString r = s("SELECT e.Pp_Id, r.Proc_Id, r.Ulo_Id, r.Oj_Id");
    for (const Zastavica& z : kZastavicePravaProcedures) r += s(", e.%1").arg(s(z.kolona));
    return r + s(" FROM (") + zbir +
           s(") e JOIN Prava_Pristupa r ON r.Pp_Id = e.Pp_Id ORDER BY r.Proc_Id");
}

const QString kJedan =
    s("SELECT ") + kolone("pp") + s(" FROM Prava_Pristupa pp WHERE pp.Pp_Id = :PpId");
const QString kLista = s("SELECT ") + kolone("pp") +
                       s(" FROM Prava_Pristupa pp WHERE pp.Proc_Id = :ProcId ORDER BY pp.Pp_Id");
const QString kEfektivnoJedno = efektivnaPrava(true);
const QString kEfektivnaSva = efektivnaPrava(false);

Sql::Vezivanja korisnikIProces(const PozivProcedure& p) {
    Sql::Vezivanja v = zorel::prava::vezivanjaKorisnika(p.pInt(s("@KorId")));
    v.push_back({s("ProcId"), p.pInt(s("@ProcId"))});
    return v;
}

void registrujPrava() {
    KatalogProcedura::registruj(s("s_Prava_Pristupa_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kLista, {{s("ProcId"), p.pInt(s("@ProcId"))}}));
    });
    KatalogProcedura::registruj(s("s_Prava_Pristupa_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kJedan, {{s("PpId"), p.pInt(s("@PpId"))}}));
    });
    // A new row grants nothing. A process has one row per role and per unit: the row that is
    // already there is given back, so the administration grid never hides a second one.
    KatalogProcedura::registruj(s("s_Prava_Pristupa_Dodaj"), [](PozivProcedure& p) {
        const Sql::Vezivanja v = {{s("p"), p.pInt(s("@ProcID"))},
                                  {s("u"), qMax(0, p.pInt(s("@UloId")))},
                                  {s("o"), qMax(0, p.pInt(s("@OjId")))}};
        if (!p.skalar(s("SELECT Proc_Id FROM Procesi WHERE Proc_Id = :p"), {v.first()}).isValid())
            throw Greska(s("s_Prava_Pristupa_Dodaj"), s("Proces ne postoji."));
        const QVariant id = p.skalar(s("SELECT MIN(Pp_Id) FROM Prava_Pristupa WHERE Proc_Id = :p "
                                       "AND Ulo_Id = :u AND Oj_Id = :o"),
                                     v);
        if (id.isValid()) {
            p.postaviIzlaz(id.toInt());
            return;
        }
        QString sql = s("INSERT INTO Prava_Pristupa (Proc_Id, Ulo_Id, Oj_Id");
        for (const Zastavica& z : kZastavicePravaProcedures) sql += s(", ") + s(z.kolona);
        sql += s(") VALUES (:p, :u, :o");
        for (int i = 0; i < int(std::size(kZastavicePravaProcedures)); ++i) sql += s(", 0");
        p.postaviIzlaz(p.skalar(sql + s(") RETURNING Pp_Id"), v));
    });
    KatalogProcedura::registruj(s("s_Prava_Pristupa_Izmeni"), [](PozivProcedure& p) {
        QString sql = s("UPDATE Prava_Pristupa SET ");
        Sql::Vezivanja v;
        for (const Zastavica& z : kZastavicePravaProcedures) {
            const QString ime = s(z.parametar).mid(1);
            sql += s("%1%2 = :%3").arg(v.isEmpty() ? QString() : s(", "), s(z.kolona), ime);
            v.push_back({ime, p.p(s(z.parametar)).toBool()});
        }
        v.push_back({s("PpId"), p.pInt(s("@PpId"))});
        p.izvrsi(sql + s(" WHERE Pp_Id = :PpId"), v);
    });
    KatalogProcedura::registruj(s("s_Prava_Pristupa_Brisi"), [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Prava_Pristupa WHERE Pp_Id = :id"),
                 {{s("id"), p.pInt(s("@PpId"))}});
    });
    // The lowest Pp_Id among the user's rows on the process; -1 when he has none.
    KatalogProcedura::registruj(s("s_Prava_Pristupa_Daj_Id"), [](PozivProcedure& p) {
        const QVariant id = p.skalar(
            s("SELECT MIN(pp.Pp_Id) FROM Prava_Pristupa pp WHERE pp.Proc_Id = :ProcId AND ") +
                zorel::prava::uslovKorisnika(),
            korisnikIProces(p));
        p.postaviIzlaz(id.isValid() ? id.toInt() : -1);
    });
    // The user's effective row on the process (the columns of s_Prava_Pristupa_Vidi).
    KatalogProcedura::registruj(s("s_Prava_Pristupa_Vidi_Za_Korisnika"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kEfektivnoJedno, korisnikIProces(p)));
    });
    // The user's effective rows on every process he has rows on.
    KatalogProcedura::registruj(s("s_Prava_Pristupa_Lista_Po_Korisniku"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kEfektivnaSva, zorel::prava::vezivanjaKorisnika(p.pInt(s("@KorId")))));
    });
}

// Firms per user (Komitenti_Korisnici).
void registrujKomitente() {
    // The link's Kk_Id; a link already there is given back as it is.
    KatalogProcedura::registruj(s("s_Prava_Pristupa_Dodaj_Komitenta"), [](PozivProcedure& p) {
        const Sql::Vezivanja v = {{s("k"), p.pInt(s("@KomID"))}, {s("u"), p.pInt(s("@KorId"))}};
        const QVariant id = p.skalar(
            s("SELECT Kk_Id FROM Komitenti_Korisnici WHERE Kom_Id = :k AND Kor_Id = :u"), v);
        if (id.isValid()) {
            p.postaviIzlaz(id.toInt());
            return;
        }
        if (!p.skalar(s("SELECT Kom_Id FROM Komitenti WHERE Kom_Id = :k"), {v.first()}).isValid())
            throw Greska(s("s_Prava_Pristupa_Dodaj_Komitenta"), s("Firma ne postoji."));
        if (!p.skalar(s("SELECT Kor_Id FROM Korisnici WHERE Kor_Id = :u"), {v.last()}).isValid())
            throw Greska(s("s_Prava_Pristupa_Dodaj_Komitenta"), s("Korisnik ne postoji."));
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Komitenti_Korisnici (Kom_Id, Kor_Id) VALUES (:k, :u) RETURNING Kk_Id"),
            v));
    });
    KatalogProcedura::registruj(s("s_Prava_Pristupa_Brisi_Komitenta"), [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Komitenti_Korisnici WHERE Kom_Id = :k AND Kor_Id = :u"),
                 {{s("k"), p.pInt(s("@KomID"))}, {s("u"), p.pInt(s("@KorId"))}});
    });
    // Every firm of the database, Pripada -1 where the user may work.
    KatalogProcedura::registruj(
        s("s_Prava_Pristupa_Lista_Komitenata_Po_Korisniku"), [](PozivProcedure& p) {
            p.vratiSkup(p.upit(
                s("SELECT k.Kom_Id, k.Kom_NAZIV,"
                  " CASE WHEN EXISTS (SELECT 1 FROM Komitenti_Korisnici kk"
                  "  WHERE kk.Kom_Id = k.Kom_Id AND kk.Kor_Id = :u) THEN -1 ELSE 0 END AS Pripada"
                  " FROM Komitenti k ORDER BY k.Kom_Sifra, k.Kom_Id"),
                {{s("u"), p.pInt(s("@KorId"))}}));
        });
}

}  // namespace

void registrujProcedure() {
    registrujPrava();
    registrujKomitente();
}

}  // namespace zorel::core::prava
