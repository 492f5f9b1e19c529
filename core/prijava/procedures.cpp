// The procedures of users, the sign-in log, the logged-table settings and the activity log.
#include "core/Sat.h"
#include "core/prijava/Lozinka.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Tekst.h"

namespace zorel::core::prijava {
namespace {

namespace L = zorel::prijava::Lozinka;
using Sql::Vez;

void regPrijavaProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(s(ime), std::move(p));
}

// The linked person's surname and first name; Null while the persons' table is not there.
QString flNaziv(const PozivProcedure& p) {
    // The columns are looked up on each call, so the name appears as soon as the table has them.
    // The subquery refers to the outer row as k, so a query that embeds this text must give
    // Korisnici the alias k. COALESCE keeps one missing part from turning the whole name into
    // Null, and TRIM drops the joining blank: no surname and the name "Ana" give "Ana".
    const QStringList k = Sql::kolone(p.db(), s("Fizicka_Lica"));
    if (k.contains(s("FL_PREZIME"), Qt::CaseInsensitive) &&
        k.contains(s("FL_IME"), Qt::CaseInsensitive))
        return s(
            "(SELECT TRIM(COALESCE(f.FL_PREZIME, '') || ' ' || COALESCE(f.FL_IME, '')) FROM "
            "Fizicka_Lica f "
            "WHERE f.Fl_Id = k.Fl_Id)");
    // The typed Null keeps the Fl_Naziv column in the result, so the queries return the same
    // columns with or without the persons' table.
    return s("CAST(NULL AS VARCHAR(150))");
}

// Which users have a password is all that leaves the table; the hashes never do.
const char* kImaLozinku =
    "CASE WHEN k.Kor_Lozinka IS NULL OR k.Kor_Lozinka = '' THEN 0 ELSE -1 END AS Kor_Ima_Lozinku";

// The key lives in the single row Kk_Id = 1. Card codes are stored as hashes made with it and are
// found again by comparing hashes, so the key has to stay the same: with another one, the stored
// cards would no longer match.
QString kljucKoda(const PozivProcedure& p) {
    const QVariant k = p.skalar(s("SELECT Kk_Kljuc FROM Korisnici_Kljuc WHERE Kk_Id = 1"));
    if (k.isValid() && !k.toString().isEmpty()) return k.toString();
    // A database made without the key gets one now.
    const QString novi = L::NoviKljuc();
    p.izvrsi(s("INSERT INTO Korisnici_Kljuc (Kk_Id, Kk_Kljuc) VALUES (1, :k)"), {{s("k"), novi}});
    return novi;
}

// An empty text is no password and no card: Null.
QVariant hesLozinke(const QString& l) { return l.isEmpty() ? QVariant() : QVariant(L::Hes(l)); }
// An empty code returns before the key is read, so saving a user without a card doesn't create a
// key. The Null is what s_Korisnici_Vidi later reports as Kor_Ima_Bar_Kod = 0.
QVariant hesKoda(const PozivProcedure& p, const QString& kod) {
    return kod.isEmpty() ? QVariant() : QVariant(L::HesKoda(kljucKoda(p), kod));
}

// The values shared by adding and changing a user. The names must match the placeholders of both
// statements; each procedure then appends its own extra values. A person id of 0 is turned into
// Null by NULLIF in the SQL and not here.
Sql::Vezivanja podaciKorisnika(const PozivProcedure& p) {
    return {{s("fl"), p.pInt(s("@FlId"))},
            {s("sifra"), p.pNull(s("@Sifra"))},
            {s("prezime"), p.pNull(s("@Prezime"))},
            {s("ime"), p.pNull(s("@Ime"))},
            {s("korime"), p.pNull(s("@KorisnickoIme"))},
            {s("aktivan"), p.p(s("@Aktivan")).toBool()}};
}

// The answer of a sign-in has one row or none: an invalid id gives a set that has its two columns
// but no row. Loading is closed in both cases, after the row is in.
RecordSet prijavljen(const QVariant& id, const QVariant& ime) {
    RecordSet rs = RecordSet::napravi(
        {{s("Kor_Id"), AdoTip::adInteger, 4}, {s("Kor_Korisnicko_Ime"), AdoTip::adVarWChar, 15}});
    if (id.isValid()) rs.dodajRed({id, ime});
    rs.zavrsiUcitavanje();
    return rs;
}

// The user whose name and password match (or, with a card code, whose card matches); an empty
// set otherwise. Inactive users are refused. A password still held as typed is replaced by its
// hash before it is checked.
void prijava(PozivProcedure& p) {
    // A card code decides alone. When one is given, the name and password are not read, and a card
    // that matches nobody ends in the empty set without trying them.
    const QString kod = p.pText(s("@Barkod"));
    if (!kod.isEmpty()) {
        // The card is searched by equality of hashes, which works because the same code and key
        // give the same hash. Should several active users hold the same card, the lowest Kor_Id is
        // taken. A Null in Kor_Aktivan counts as inactive.
        RecordSet r =
            p.upit(s("SELECT Kor_Id, Kor_Korisnicko_Ime FROM Korisnici WHERE Kor_Bar_Kod = :h "
                     "AND COALESCE(Kor_Aktivan, 0) <> 0 ORDER BY Kor_Id"),
                   {{s("h"), L::HesKoda(kljucKoda(p), kod)}});
        p.vratiSkup(r.Eof() ? prijavljen({}, {}) : prijavljen(r.value(0), r.value(1)));
        return;
    }
    const QString lozinka = p.pText(s("@Lozinka"));
    // Names are compared without outer blanks and letter case, so more than one row can fit: "ana"
    // and "Ana" both answer to a typed "ANA". The upper-casing of both sides is left to the
    // database, so that they follow the same rules.
    RecordSet r = p.upit(s("SELECT Kor_Id, Kor_Korisnicko_Ime, Kor_Lozinka FROM Korisnici "
                           "WHERE UPPER(TRIM(Kor_Korisnicko_Ime)) = UPPER(:ime) "
                           "AND COALESCE(Kor_Aktivan, 0) <> 0 ORDER BY Kor_Id"),
                         {{s("ime"), p.pText(s("@KorisnickoIme")).trimmed()}});
    // Each user with a fitting name is tried in order of Kor_Id, and the first whose password
    // matches is signed in. A mismatch moves on to the next row instead of ending the search.
    for (; !r.Eof(); r.MoveNext()) {
        QString sacuvana = r.value(2).toString();
        bool vazi;
        if (sacuvana.isEmpty()) {
            vazi = lozinka.isEmpty();
        } else {
            // The replacement happens whether or not the typed password turns out right, and once
            // for each row, as the next sign-in finds a hash and skips it. The local copy is
            // replaced too, because Proveri below is given the hash.
            if (!L::JeHes(sacuvana)) {
                sacuvana = L::Hes(sacuvana);
                p.izvrsi(s("UPDATE Korisnici SET Kor_Lozinka = :h WHERE Kor_Id = :id"),
                         {{s("h"), sacuvana}, {s("id"), r.value(0)}});
            }
            vazi = L::Proveri(sacuvana, lozinka);
        }
        if (vazi) {
            p.vratiSkup(prijavljen(r.value(0), r.value(1)));
            return;
        }
    }
    // An unknown name, an inactive user and a wrong password all end here with the same empty set,
    // so the caller can't tell them apart from the answer.
    p.vratiSkup(prijavljen({}, {}));
}

// Registers one procedure that adds a row to, or removes it from, a table linking users to
// something else. Table and column names can't be bound as values, so they are joined into the SQL
// and must come from constants, as in the four calls below; the two ids are bound. For
// "Korisnici_OJ" and "Oj_Id" the condition becomes "WHERE Kor_Id = :kor AND Oj_Id = :id".
void clanstvo(const char* ime, const char* tabela, const char* kolona, const char* parametar,
              bool ubaci) {
    // The procedure runs long after this function has returned, so it captures its own copies of
    // the texts.
    const QString t = s(tabela), k = s(kolona), par = s(parametar);
    regPrijavaProcedures(ime, [t, k, par, ubaci](PozivProcedure& p) {
        const Sql::Vezivanja v{{s("kor"), p.p(s("@KorId"))}, {s("id"), p.p(par)}};
        const QString uslov = s(" WHERE Kor_Id = :kor AND ") + k + s(" = :id");
        // No row gives an invalid value. Adding an existing membership or removing an absent one
        // therefore does nothing, and the same call can be repeated without a duplicate row.
        const bool postoji = p.skalar(s("SELECT 1 FROM ") + t + uslov, v).isValid();
        if (ubaci && !postoji)
            p.izvrsi(s("INSERT INTO ") + t + s(" (Kor_Id, ") + k + s(") VALUES (:kor, :id)"), v);
        else if (!ubaci && postoji)
            p.izvrsi(s("DELETE FROM ") + t + uslov, v);
    });
}

}  // namespace

void registrujProcedure() {
    // Kor_Bar_Kod stays in the result as a typed Null, and the two flags tell with -1 or 0 whether
    // a card and a password exist. An unknown id gives an empty set.
    regPrijavaProcedures("s_Korisnici_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT k.Kor_Id, k.Kor_Sifra, k.Kor_Prezime, k.Kor_Ime, k.Kor_Korisnicko_Ime, ") +
                s(kImaLozinku) +
                s(", CAST(NULL AS VARCHAR(20)) AS Kor_Bar_Kod, "
                  "CASE WHEN k.Kor_Bar_Kod IS NULL THEN 0 ELSE -1 END AS Kor_Ima_Bar_Kod, "
                  "k.Kor_Aktivan, k.Fl_Id, ") +
                flNaziv(p) + s(" AS Fl_Naziv FROM Korisnici k WHERE k.Kor_Id = :id"),
            {{s("id"), p.p(s("@KorId"))}}));
    });
    // The JMBG of the user's natural person when the user's card code is that JMBG (the card is
    // kept only as its hash, so the person's JMBG is hashed and compared); Null otherwise.
    regPrijavaProcedures("s_Korisnici_JMBG_Kartice", [](PozivProcedure& p) {
        RecordSet r = p.upit(s("SELECT Kor_Bar_Kod FROM Korisnici WHERE Kor_Id = :id"),
                             {{s("id"), p.p(s("@KorId"))}});
        // Empty both for an unknown user and for one without a card; the person's table is then
        // not touched at all.
        const QString hes = r.Eof() ? QString() : r.value(0).toString();
        QString jmbg;
        if (!hes.isEmpty() &&
            Sql::kolone(p.db(), s("Fizicka_Lica")).contains(s("Fl_JMBG"), Qt::CaseInsensitive))
            jmbg = p.skalar(s("SELECT f.Fl_JMBG FROM Korisnici k JOIN Fizicka_Lica f ON f.Fl_Id = "
                              "k.Fl_Id WHERE k.Kor_Id = :id"),
                            {{s("id"), p.p(s("@KorId"))}})
                       .toString()
                       .trimmed();
        // The test for an empty JMBG comes first, so the key is neither read nor created when
        // there is nothing to compare. The hash has to be made by the same function and key as in
        // hesKoda, or equal codes would not compare as equal.
        const bool isti = !jmbg.isEmpty() && L::HesKoda(kljucKoda(p), jmbg) == hes;
        p.postaviIzlaz(isti ? QVariant(jmbg) : QVariant());
    });
    regPrijavaProcedures("s_Korisnici_Dodaj", [](PozivProcedure& p) {
        // The password and the card are added to the shared values as hashes, or as Null when
        // empty. RETURNING hands the new Kor_Id back as the procedure's output, without a second
        // query.
        Sql::Vezivanja v = podaciKorisnika(p);
        v.append({s("loz"), hesLozinke(p.pText(s("@Lozinka")))});
        v.append({s("kod"), hesKoda(p, p.pText(s("@BarKod")))});
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Korisnici (Fl_Id, Kor_Sifra, Kor_Prezime, Kor_Ime, Kor_Korisnicko_Ime, "
              "Kor_Lozinka, Kor_Bar_Kod, Kor_Aktivan) "
              "VALUES (NULLIF(:fl, 0), :sifra, :prezime, :ime, :korime, :loz, :kod, :aktivan) "
              "RETURNING Kor_Id"),
            v));
    });
    // An empty password or card code keeps the stored one.
    regPrijavaProcedures("s_Korisnici_Izmeni", [](PozivProcedure& p) {
        Sql::Vezivanja v = podaciKorisnika(p);
        v.append({s("kor"), p.p(s("@KorId"))});
        // Password and card are left out of this statement on purpose of the rule above: they are
        // written by their own updates below, and only when a new text came. Setting them here
        // would overwrite the stored hashes each time a name is changed.
        p.izvrsi(s("UPDATE Korisnici SET Fl_Id = NULLIF(:fl, 0), Kor_Sifra = :sifra, Kor_Prezime = "
                   ":prezime, Kor_Ime = :ime, "
                   "Kor_Korisnicko_Ime = :korime, Kor_Aktivan = :aktivan WHERE Kor_Id = :kor"),
                 v);
        const QString lozinka = p.pText(s("@Lozinka"));
        if (!lozinka.isEmpty())
            p.izvrsi(s("UPDATE Korisnici SET Kor_Lozinka = :h WHERE Kor_Id = :kor"),
                     {{s("h"), L::Hes(lozinka)}, {s("kor"), p.p(s("@KorId"))}});
        // The code is already known to be non-empty when hesKoda is called, so this update can't
        // store a Null. A card is thus replaced here but not removed.
        const QString kod = p.pText(s("@BarKod"));
        if (!kod.isEmpty())
            p.izvrsi(s("UPDATE Korisnici SET Kor_Bar_Kod = :h WHERE Kor_Id = :kor"),
                     {{s("h"), hesKoda(p, kod)}, {s("kor"), p.p(s("@KorId"))}});
    });
    // The user goes with his memberships, firms and shortcuts; the sign-in and activity logs
    // are history, so a user who has them is refused by the database.
    regPrijavaProcedures("s_Korisnici_Brisi", [](PozivProcedure& p) {
        const Sql::Vezivanja v{{s("kor"), p.p(s("@KorId"))}};
        // The rows that point to the user go first and his own row last, so that by then only the
        // logs can still hold it. A new table with a Kor_Id that should go with the user belongs
        // in this list; the names are joined into the SQL, so they must stay constants.
        for (const char* t : {"Korisnici_OJ", "Korisnici_Uloge", "Komitenti_Korisnici", "Precice"})
            p.izvrsi(s("DELETE FROM ") + s(t) + s(" WHERE Kor_Id = :kor"), v);
        p.izvrsi(s("DELETE FROM Korisnici WHERE Kor_Id = :kor"), v);
    });
    regPrijavaProcedures("s_Korisnici_Prijava", prijava);
    // Lists inactive users as well, unlike s_Korisnici_Izbor, and passes Kor_Aktivan on so that
    // the caller can tell them apart.
    regPrijavaProcedures("s_Korisnici_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT k.Kor_Id, k.Kor_Sifra, k.Kor_Prezime, k.Kor_Ime, k.Kor_Korisnicko_Ime, "
              "k.Kor_Aktivan, ") +
            flNaziv(p) + s(" AS Fl_Naziv FROM Korisnici k ORDER BY k.Kor_Id")));
    });
    // Only active users are offered, with the same test as in prijava, so a name from this list
    // isn't refused at sign-in for being inactive. The result tells whether there is a password,
    // without the hash.
    regPrijavaProcedures("s_Korisnici_Izbor", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT k.Kor_Id, k.Kor_Korisnicko_Ime, ") + s(kImaLozinku) +
                           s(" FROM Korisnici k WHERE COALESCE(k.Kor_Aktivan, 0) <> 0 ORDER BY "
                             "k.Kor_Korisnicko_Ime")));
    });
    regPrijavaProcedures("s_Korisnici_Evidentiraj_Ulazak", [](PozivProcedure& p) {
        // The returned Log_Id must be kept until sign-out: s_Korisnici_Evidentiraj_Izlazak gets it
        // as @LogId and completes this same row. A Kom_Id of 0 is stored as Null.
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Korisnici_Log (Kor_Id, Kom_Id, Log_Datum_Ulaza, Log_Vreme_Ulaza) "
              "VALUES (:kor, NULLIF(:kom, 0), :d, :v) RETURNING Log_Id"),
            {{s("kor"), p.p(s("@KorId"))},
             {s("kom"), p.p(s("@KomId"))},
             {s("d"), p.p(s("@Datum"))},
             {s("v"), p.p(s("@Vreme"))}}));
    });
    // The name as typed and the user it names (letter case and blanks aside), when one does.
    regPrijavaProcedures("s_Korisnici_Evidentiraj_Neuspelu_Prijavu", [](PozivProcedure& p) {
        // The first 50 characters are stored with their blanks, while the search uses the trimmed
        // text: " ana " is logged as it is and looked up as "ana".
        const QString ime = p.pText(s("@KorisnickoIme")).left(50);
        // MIN always gives exactly one row: the lowest matching id, or Null when nobody has the
        // name, and that Null goes into the log as it is. Inactive users are found too, as
        // Kor_Aktivan isn't tested here.
        const QVariant kor =
            p.skalar(s("SELECT MIN(Kor_Id) FROM Korisnici WHERE UPPER(TRIM(Kor_Korisnicko_Ime)) = "
                       "UPPER(:ime)"),
                     {{s("ime"), ime.trimmed()}});
        p.izvrsi(s("INSERT INTO Korisnici_Neuspele_Prijave (Knp_Korisnicko_Ime, Kor_Id, "
                   "Knp_Datum_Vreme) VALUES (:ime, :kor, :v)"),
                 {{s("ime"), ime}, {s("kor"), kor}, {s("v"), p.p(s("@Vreme"))}});
    });
    regPrijavaProcedures("s_Korisnici_Evidentiraj_Izlazak", [](PozivProcedure& p) {
        // Only the two sign-out columns are written, so the time of entry stays. An id that isn't
        // in the log changes no row.
        p.izvrsi(
            s("UPDATE Korisnici_Log SET Log_Datum_Izlaza = :d, Log_Vreme_Izlaza = :v WHERE Log_Id "
              "= :id"),
            {{s("d"), p.p(s("@Datum"))}, {s("v"), p.p(s("@Vreme"))}, {s("id"), p.p(s("@LogId"))}});
    });
    // Each table has a pair of procedures that differ only in the last argument: true inserts,
    // false deletes. Both must name the same table, column and parameter, or one would not undo
    // the other.
    clanstvo("s_Korisnici_Ubaci_U_OJ", "Korisnici_OJ", "Oj_Id", "@OjId", true);
    clanstvo("s_Korisnici_Izbaci_Iz_OJ", "Korisnici_OJ", "Oj_Id", "@OjId", false);
    clanstvo("s_Korisnici_Ubaci_U_Uloge", "Korisnici_Uloge", "Ulo_Id", "@UloId", true);
    clanstvo("s_Korisnici_Izbaci_Iz_Uloga", "Korisnici_Uloge", "Ulo_Id", "@UloId", false);

    regPrijavaProcedures("s_Tabele_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT Tab_Id, Tab_Naziv, Tab_Opis, Tab_Dodaj, Tab_Izmeni, Tab_Brisi, Tab_Proknjizi "
              "FROM Tabele ORDER BY Tab_Naziv")));
    });
    // Tab_Naziv isn't among the changed columns: the check below finds a table's settings by that
    // name. The four flags are turned into booleans before they are bound.
    regPrijavaProcedures("s_Tabele_Izmeni", [](PozivProcedure& p) {
        p.izvrsi(s("UPDATE Tabele SET Tab_Opis = :opis, Tab_Dodaj = :d, Tab_Izmeni = :i, Tab_Brisi "
                   "= :b, "
                   "Tab_Proknjizi = :p WHERE Tab_Id = :id"),
                 {{s("opis"), p.p(s("@Opis"))},
                  {s("d"), p.p(s("@Dodaj")).toBool()},
                  {s("i"), p.p(s("@Izmeni")).toBool()},
                  {s("b"), p.p(s("@Brisi")).toBool()},
                  {s("p"), p.p(s("@Proknjizi")).toBool()},
                  {s("id"), p.p(s("@TabId"))}});
    });
    // The flag of the kind in the table's row; 0 without a row and for other kinds.
    regPrijavaProcedures("s_Tabele_Treba_Evidentirati_Aktivnost", [](PozivProcedure& p) {
        // The column's name goes into the SQL text, so it is picked from fixed names and never
        // taken from the parameter. Kind 2 gives Tab_Izmeni; kind 4, having no column here, leaves
        // the pointer null and the query is skipped.
        const char* kolona = nullptr;
        switch (p.pInt(s("@TipAktivnosti"))) {
            case 1:
                kolona = "Tab_Dodaj";
                break;
            case 2:
                kolona = "Tab_Izmeni";
                break;
            case 3:
                kolona = "Tab_Brisi";
                break;
            case 5:
                kolona = "Tab_Proknjizi";
                break;
        }
        int odgovor = 0;
        if (kolona) {
            const QVariant v =
                p.skalar(s("SELECT ") + s(kolona) + s(" FROM Tabele WHERE Tab_Naziv = :n"),
                         {{s("n"), p.pText(s("@Naziv"))}});
            // A missing row gives an invalid value, whose toInt is 0, so it reads like a flag that
            // is off. A flag that is on is answered as -1, whatever non-zero number it is stored
            // as.
            odgovor = v.toInt() != 0 ? -1 : 0;
        }
        p.postaviIzlaz(odgovor);
    });

    regPrijavaProcedures("s_Korisnicke_Aktivnosti_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT Ka_Id, Kom_Id, Ka_Tabela, Tka_Id, Kor_Id, Ka_Ident, "
                             "Ka_Napomena, Ka_Datum_Vreme "
                             "FROM Korisnicke_Aktivnosti WHERE Ka_Id = :id"),
                           {{s("id"), p.p(s("@KaId"))}}));
    });
    // The time of the action is the procedure's own.
    regPrijavaProcedures("s_Korisnicke_Aktivnosti_Dodaj", [](PozivProcedure& p) {
        // Ids of 0 for Kom_Id and Kor_Id are stored as Null, which means no link, while Tka_Id is
        // stored as given. The new Ka_Id is the output.
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Korisnicke_Aktivnosti (Kom_Id, Ka_Tabela, Tka_Id, Kor_Id, Ka_Ident, "
              "Ka_Napomena, Ka_Datum_Vreme) VALUES (NULLIF(:kom, 0), :t, :tka, NULLIF(:kor, 0), "
              ":ident, :nap, :dv) RETURNING Ka_Id"),
            {{s("kom"), p.p(s("@KomId"))},
             {s("t"), p.p(s("@Tabela"))},
             {s("tka"), p.p(s("@TkaId"))},
             {s("kor"), p.p(s("@KorId"))},
             {s("ident"), p.p(s("@Ident"))},
             {s("nap"), p.p(s("@Napomena"))},
             {s("dv"), Sat::sada()}}));
    });
    regPrijavaProcedures("s_Korisnicke_Aktivnosti_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Korisnicke_Aktivnosti WHERE Ka_Id = :id"),
                 {{s("id"), p.p(s("@KaId"))}});
    });
    // From "@Od" inclusive to "@Do" exclusive.
    regPrijavaProcedures("s_Korisnicke_Aktivnosti_Lista", [](PozivProcedure& p) {
        // With midnight of one day and midnight of the next as limits, the list holds the whole
        // first day and nothing of the second, so neighbouring periods share no entry. The left
        // joins keep activities whose kind or user can't be found, with Null in place of the name.
        // Ka_Id settles the order of entries with equal times. Rows with a Null Kom_Id match no
        // @KomId.
        p.vratiSkup(p.upit(
            s("SELECT a.Ka_Id, a.Ka_Tabela AS name, t.Tka_Naziv, k.Kor_Korisnicko_Ime, "
              "a.Ka_Datum_Vreme, "
              "a.Ka_Napomena, a.Ka_Ident FROM Korisnicke_Aktivnosti a "
              "LEFT JOIN Tipovi_Korisnickih_Aktivnosti t ON t.Tka_Id = a.Tka_Id "
              "LEFT JOIN Korisnici k ON k.Kor_Id = a.Kor_Id "
              "WHERE a.Kom_Id = :kom AND a.Ka_Datum_Vreme >= :od AND a.Ka_Datum_Vreme < :dok "
              "ORDER BY a.Ka_Datum_Vreme, a.Ka_Id"),
            {{s("kom"), p.p(s("@KomId"))}, {s("od"), p.p(s("@Od"))}, {s("dok"), p.p(s("@Do"))}}));
    });
}

}  // namespace zorel::core::prijava
