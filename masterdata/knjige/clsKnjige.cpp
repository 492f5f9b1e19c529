/*
 * Runs the book catalogue's procedures and keeps their results in the objects' record sets. Most
 * methods turn their arguments into named parameters and call a procedure through dba_; the
 * chooser list builds its own SELECT, and the scripts go through a temporary clsSifarnik. The list
 * and record readers return 0 whether or not they worked, and an exception leaves the earlier set
 * in place. For books and co-publishers, Dodaj reports an error and returns 0, while Brisi lets
 * the exception reach the caller. Export and import pass the rows through a Razmena object.
 */
#include "masterdata/knjige/clsKnjige.h"

#include "core/Izbori.h"
#include "core/Parametri.h"
#include "core/ProveraUvoza.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "masterdata/knjige/Pisma.h"
#include "masterdata/knjige/Razmena.h"
#include "masterdata/sifarnici/clsSifarnik.h"

namespace zorel {
namespace {
using klasifikacija::broj;
using klasifikacija::ceo;
using klasifikacija::datum;
using klasifikacija::logicki;
using klasifikacija::tekst;

// The source given with this class's errors; the constant below does the same for clsIzdavaci.
const QString kKnjige = QStringLiteral("BUS.Knjige");
const QString kIzdavaci = QStringLiteral("BUS.Izdavaci");

// One parameter list for both Dodaj and Izmeni, so the two procedures receive the same 19 values.
// The names without their @ are the ones zapisKnjigeProcedures reads in procedures.cpp. Six ids of
// the same type stand side by side, so the compiler will not notice two of them swapped at a call.
modOpsti::ListaParametara zapisKnjige(int knjId, int kpisId, int jzId, int oprId, int plIzd,
                                      int flIzd, const QString& naziv, const QString& autor,
                                      int godina, const QString& isbn, const QDateTime& dt,
                                      double rabat, double popust, int strana, int dimenzija,
                                      const QString& opis, bool web, const QString& lokacija,
                                      double internetCena) {
    return {ceo("@KnjId", knjId),
            ceo("@Kpis", kpisId),
            ceo("@JzId", jzId),
            ceo("@OprId", oprId),
            ceo("@PlIdIzdavac", plIzd),
            ceo("@FlIdIzdavac", flIzd),
            tekst("@Naziv", 150, naziv),
            parametri::tekstBezSecenja("@Autor", 150, autor),
            ceo("@Godina", godina),
            tekst("@ISBN", 20, isbn),
            datum("@DatumPromene", dt),
            broj("@Rabat", rabat),
            broj("@Popust", popust),
            ceo("@BrojStrana", strana),
            ceo("@Dimenzija", dimenzija),
            tekst("@Opis", 3000, opis),
            logicki("@Web", web),
            tekst("@Lokacija", 30, lokacija),
            broj("@InternetCena", internetCena)};
}

// The chooser list's condition: checked column names, bound values.
QString uslovIzbora(const QSqlDatabase& db, const UslovKnjiga& u, Sql::Vezivanja& v) {
    // Returns text that starts with " AND " for each part, to be put after an existing WHERE, or
    // an empty string when there are no parts. A part {"Roba.Rob_Cena", Vece, 100} becomes, apart
    // from quoting, " AND Roba.Rob_Cena > :u1" with u1 bound to 100.
    QString w;
    int n = 0;
    for (const UslovKnjiga::Deo& d : u.delovi) {
        // For "Knjige.Knj_Autor" the dot is at 6, so the table is the first 6 characters and the
        // column starts at 7. A name without a dot gives an empty table name, which the check
        // below refuses.
        const int tacka = d.kolona.indexOf(QLatin1Char('.'));
        const QString tabela = tacka < 0 ? QString() : d.kolona.left(tacka);
        // These tables appear under their own names in the FROM of NapuniListuZaIzbor, so a column
        // written as table and name resolves there. A table joined under an alias, such as Dob,
        // could not be addressed this way.
        static const QStringList dozvoljene{QStringLiteral("Roba"), QStringLiteral("Knjige"),
                                            QStringLiteral("Porezi")};
        if (!dozvoljene.contains(tabela, Qt::CaseInsensitive))
            throw Greska(kKnjige, QStringLiteral("Nepoznata kolona uslova: ") + d.kolona);
        const QString t = Sql::proveriTabelu(db, tabela);
        const QString kolona = Dijalekt::navedi(t) + QLatin1Char('.') +
                               Dijalekt::navedi(Sql::proveriKolonu(db, t, d.kolona.mid(tacka + 1)));
        // A number for each part lets one column appear twice, as in a price range with :u1 and
        // :u2, and keeps clear of the caller's :kom and :pl.
        const QString ime = QStringLiteral("u") + QString::number(++n);
        // Indexed by the value of UslovKnjiga::Op, so the order must follow the enum: Jednako is 0
        // and Slicno is 4. A new operator needs its text at the same position. For LIKE the
        // wildcards have to be in the caller's value, as none are added here.
        static const char* const op[] = {" = ", " <> ", " > ", " < ", " LIKE "};
        w += QStringLiteral(" AND ") + kolona + QLatin1String(op[int(d.op)]) + QLatin1Char(':') +
             ime;
        v.push_back({ime, d.vrednost});
    }
    return w;
}

// The file of the exchange, chosen starting in the Access folder; the setting stays.
QString izaberiFajl() {
    return izbori::IzaberiPostojeciFajl(sesija().strAccessPath, QStringLiteral("*.mdb"));
}

}  // namespace

// ---- clsKnjige

clsKnjige::clsKnjige() : rsLista(RecordSet::napravi({})), rsJedno(RecordSet::napravi({})) {}
clsKnjige::~clsKnjige() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

// The parameters GrpId to OprId go to filters that ignore 0 and below, so a caller passes 0 for
// each one it does not want.
int clsKnjige::Izlistaj(int grpId, int kategorija, int plId, int flId, int plIzd, int flIzd,
                        int pisId, int jzId, int oprId, int web) {
    try {
        rsLista = dba_.RunSPReturnRS(
            QStringLiteral("s_Knjige_Lista"),
            {parametri::firma(), ceo("@GrpId", grpId), ceo("@GrpIdKategorija", kategorija),
             ceo("@PlId", plId), ceo("@FlId", flId), ceo("@PlIdIzdavac", plIzd),
             ceo("@FlIdIzdavac", flIzd), ceo("@PisId", pisId), ceo("@JzId", jzId),
             ceo("@OprId", oprId), ceo("@Web", web)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kKnjige, QStringLiteral("Izlistaj"));
    }
    return 0;
}

// An id without a book gives an empty rsJedno, not an error, so the caller has to test for a row.
int clsKnjige::Vidi(int knjId) {
    try {
        rsJedno = dba_.RunSPReturnRS(QStringLiteral("s_Knjige_Vidi"), {ceo("@KnjId", knjId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kKnjige, QStringLiteral("Vidi"));
    }
    return 0;
}

int clsKnjige::Dodaj(int knjId, int kpisId, int jzId, int oprId, int plIzd, int flIzd,
                     const QString& naziv, const QString& autor, int godina, const QString& isbn,
                     const QDateTime& dt, double rabat, double popust, int strana, int dimenzija,
                     const QString& opis, bool web, const QString& lokacija, double internetCena) {
    try {
        // An invalid date or a year below 1900 becomes today at midnight: 30.12.1899, the zero
        // date of Access, is replaced, while 1.1.1900 is kept.
        const QDateTime datumPromene =
            dt.isValid() && dt.date().year() >= 1900 ? dt : QDateTime(Sat::danas(), QTime(0, 0));
        // The procedure gives back the @KnjId it was sent, so a successful result equals knjId.
        // The author is cut here because zapisKnjige passes it through a different function from
        // the other texts.
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Knjige_Dodaj"),
            zapisKnjige(knjId, kpisId, jzId, oprId, plIzd, flIzd, naziv, autor.left(150), godina,
                        isbn, datumPromene, rabat, popust, strana, dimenzija, opis, web, lokacija,
                        internetCena));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kKnjige, QStringLiteral("Dodaj"));
        return 0;
    }
}

// Unlike Dodaj, this neither replaces an early date nor cuts the author, so an unchanged record is
// written back with the date it had.
bool clsKnjige::Izmeni(int knjId, int kpisId, int jzId, int oprId, int plIzd, int flIzd,
                       const QString& naziv, const QString& autor, int godina, const QString& isbn,
                       const QDateTime& dt, double rabat, double popust, int strana, int dimenzija,
                       const QString& opis, bool web, const QString& lokacija,
                       double internetCena) {
    try {
        return dba_.RunSP(
            QStringLiteral("s_Knjige_Izmeni"),
            zapisKnjige(knjId, kpisId, jzId, oprId, plIzd, flIzd, naziv, autor, godina, isbn, dt,
                        rabat, popust, strana, dimenzija, opis, web, lokacija, internetCena));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kKnjige, QStringLiteral("Izmeni"));
        return false;
    }
}

// There is no try block, so callers need their own handling of a refused delete. The procedure
// removes the book's co-publishers too.
bool clsKnjige::Brisi(int knjId) {
    return dba_.RunSP(QStringLiteral("s_Knjige_Brisi"), {ceo("@KnjId", knjId)});
}

int clsKnjige::NapuniListuZaIzbor(int plId, const UslovKnjiga& uslov) {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        // The text in w and the bindings in v grow together: each placeholder added to one needs
        // its value in the other.
        Sql::Vezivanja v{{QStringLiteral("kom"), sesija().lngKomId}};
        QString w = QStringLiteral(" WHERE Roba.Kom_Id = :kom");
        if (plId > 0) {
            // With plId 12 this keeps the articles whose supplier is 12, 0 or NULL. The brackets
            // are needed, as the OR would otherwise let in articles of other firms.
            w += QStringLiteral(
                " AND (Roba.Pl_Id_Proizvodjac = :pl OR COALESCE(Roba.Pl_Id_Proizvodjac, 0) = 0)");
            v.push_back({QStringLiteral("pl"), plId});
        }
        w += uslovIzbora(db, uslov, v);
        // Roba leads and Knjige is a LEFT JOIN, so an article without book data still gets a row,
        // with NULL in the Knj_ columns. Its Izdavac is NULL as well, since joining text to NULL
        // with || gives NULL. A condition on a Knjige column drops such articles, because a
        // comparison with NULL is not true.
        rsLista = Sql::upit(
            db,
            QStringLiteral(
                "SELECT Roba.Rob_Id, Roba.Por_Id, Roba.Rob_Sifra, Roba.Rob_Bar_Kod, "
                "Roba.Rob_NAZIV, Roba.Rob_Cena, "
                "Porezi.Por_Stopa, Porezi.Por_Opis, Jedinice_Mere.Jm_Oznaka, Knjige.Knj_Rabat, "
                "Knjige.Knj_Popust, "
                "Dob.Pl_Naziv, CASE WHEN COALESCE(Knjige.Pl_Id_Izdavac, 0) = 0 THEN "
                "IzdFl.FL_PREZIME || ' ' || "
                "IzdFl.FL_IME ELSE IzdPl.Pl_Naziv END AS Izdavac, Knjige.Knj_Id FROM Roba "
                "LEFT JOIN Porezi ON Porezi.Por_Id = Roba.Por_Id "
                "LEFT JOIN Jedinice_Mere ON Jedinice_Mere.Jm_Id = Roba.Jm_Id "
                "LEFT JOIN Pravna_Lica Dob ON Dob.Pl_Id = Roba.Pl_Id_Proizvodjac "
                "LEFT JOIN Knjige ON Knjige.Knj_Id = Roba.Rob_Id "
                "LEFT JOIN Pravna_Lica IzdPl ON IzdPl.Pl_Id = Knjige.Pl_Id_Izdavac "
                "LEFT JOIN Fizicka_Lica IzdFl ON IzdFl.Fl_Id = Knjige.Fl_Id_Izdavac") +
                w + QStringLiteral(" ORDER BY Roba.Rob_Sifra"),
            v);
        rsLista.MoveFirst();
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(QStringLiteral("Roba"), QStringLiteral("Gre{ka pri osve`avanju."));
    }
    return 0;
}

int clsKnjige::IzlistajStanjeZaliha(int zlgId) {
    try {
        rsLista =
            dba_.RunSPReturnRS(QStringLiteral("s_Knjige_Zaliha_Lista"), {ceo("@ZlgId", zlgId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kKnjige, QStringLiteral("IzlistajStanjeZaliha"));
    }
    return 0;
}

// The rows are those of IzlistajStanjeZaliha, with the ISBN, year and location added to each.
int clsKnjige::IzlistajStanjeZalihaZaVelna(int zlgId) {
    try {
        rsLista = dba_.RunSPReturnRS(QStringLiteral("s_Knjige_Zaliha_Za_Velna_Lista"),
                                     {ceo("@ZlgId", zlgId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kKnjige, QStringLiteral("IzlistajStanjeZalihaZaVelna"));
    }
    return 0;
}

int clsKnjige::IzlistajAutorski(const QDateTime& od, const QDateTime& do_, int procenat) {
    try {
        rsLista = dba_.RunSPReturnRS(
            QStringLiteral("s_Knjige_Autorski_Lista"),
            {parametri::firma(), datum("@Od", od), datum("@Do", do_), ceo("@Procenat", procenat)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kKnjige, QStringLiteral("IzlistajAutorski"));
    }
    return 0;
}

// rs must have a Knj_Id column, as the lists made by Izlistaj and NapuniListuZaIzbor do. The walk
// moves the caller's own record set.
int clsKnjige::IzveziKnjige(RecordSet& rs) {
    try {
        const QString putanja = izaberiFajl();
        // No file chosen ends the call before anything is opened or emptied.
        if (putanja.isEmpty()) return 0;
        std::unique_ptr<knjige::Razmena> r = knjige::napraviRazmenu(true);
        if (!r || !r->UspostaviVezu(putanja)) return 0;
        // The earlier content of the chosen file goes before the first row is written, also when
        // rs turns out to be empty.
        r->IsprazniBazu();
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            // An article without book data has a NULL Knj_Id in the chooser list, which toInt
            // turns into 0; SqliteRazmena then writes nothing unless the database has a book with
            // key 0.
            const int knjId = rs.value(QStringLiteral("Knj_Id")).toInt();
            r->IzveziTabelu(QStringLiteral("Knjige"), knjId);
            // A new object for each book: Izlistaj keeps its earlier list after an error, so a
            // shared one could give this book the co-publishers of the one before.
            clsIzdavaci izd;
            izd.Izlistaj(knjId);
            for (izd.rsLista.MoveFirst(); izd.rsLista.IsOpen() && !izd.rsLista.Eof();
                 izd.rsLista.MoveNext())
                r->IzveziTabelu(QStringLiteral("Izdavaci"),
                                izd.rsLista.value(QStringLiteral("Izd_Id")).toInt());
        }
        // Leaves the caller's list on its first row instead of past the end.
        rs.MoveFirst();
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kKnjige, QStringLiteral("IzveziKnjige"));
    }
    return 0;
}

// Both tables are imported inside one outer transaction, although UveziTabele also opens its own
// for each table.
int clsKnjige::UveziKnjige() {
    try {
        const QString putanja = izaberiFajl();
        if (putanja.isEmpty()) return 0;
        std::unique_ptr<knjige::Razmena> r = knjige::napraviRazmenu(false);
        if (!r || !r->UspostaviVezu(putanja)) return 0;
        // The books and their co-publishers together: a refused row leaves neither.
        Transakcija t;
        // Books go first, since the co-publisher rows refer to them by Knj_Id. The transaction is
        // declared after r, so it ends before the exchange object is destroyed, and both are gone
        // when a catch block shows its message.
        r->UveziTabele(QStringLiteral("Knjige"), false);
        r->UveziTabele(QStringLiteral("Izdavaci"), false);
        t.Potvrdi();
    } catch (const Greska& e) {
        // A refused value is named once the transaction has ended.
        if (e.izvor() == ProveraUvoza::kIzvor)
            modOpsti::PrikaziGresku(QStringLiteral("Uvoz knjiga"), e.opis());
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kKnjige, QStringLiteral("UveziKnjige"));
    }
    return 0;
}

// ---- clsIzdavaci

clsIzdavaci::clsIzdavaci() : rsLista(RecordSet::napravi({})), rsJedno(RecordSet::napravi({})) {}
clsIzdavaci::~clsIzdavaci() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

int clsIzdavaci::Izlistaj(int knjId) {
    try {
        rsLista = dba_.RunSPReturnRS(QStringLiteral("s_Izdavaci_Lista"), {ceo("@KnjId", knjId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzdavaci, QStringLiteral("Izlistaj"));
    }
    return 0;
}

int clsIzdavaci::Vidi(int) { return 0; }

// The key comes from the insert itself, through RETURNING in s_Izdavaci_Dodaj. It identifies the
// link between book and publisher, so it is the value Brisi expects, not plId.
int clsIzdavaci::Dodaj(int knjId, int plId) {
    try {
        return dba_.RunSPReturnInteger(QStringLiteral("s_Izdavaci_Dodaj"),
                                       {ceo("@KnjId", knjId), ceo("@PlId", plId)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzdavaci, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsIzdavaci::Izmeni(int) { return true; }

bool clsIzdavaci::Brisi(int izdId) {
    return dba_.RunSP(QStringLiteral("s_Izdavaci_Brisi"), {ceo("@IzdId", izdId)});
}

// ---- clsKnjizevnaPisma: the declared code list's class under this interface.

clsKnjizevnaPisma::clsKnjizevnaPisma()
    : rsLista(RecordSet::napravi({})), rsJedno(RecordSet::napravi({})) {}
clsKnjizevnaPisma::~clsKnjizevnaPisma() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

// The clsSifarnik lives for this call alone, so its result is handed to this object's rsLista,
// where callers look for it.
int clsKnjizevnaPisma::Izlistaj() {
    clsSifarnik s(masterdata::knjige::KnjizevnaPisma());
    s.Izlistaj();
    rsLista = s.rsLista;
    return 0;
}

int clsKnjizevnaPisma::Vidi(int id) {
    clsSifarnik s(masterdata::knjige::KnjizevnaPisma());
    s.Vidi(id);
    rsJedno = s.rsJedno;
    return 0;
}

// The values are matched by column name, so the names must be those of the fields declared in
// KnjizevnaPisma().
int clsKnjizevnaPisma::Dodaj(const QString& naziv, const QString& oznaka) {
    clsSifarnik s(masterdata::knjige::KnjizevnaPisma());
    return s.Dodaj(
        {{QStringLiteral("Kpis_Naziv"), naziv}, {QStringLiteral("Kpis_Oznaka"), oznaka}});
}

bool clsKnjizevnaPisma::Izmeni(int id, const QString& naziv, const QString& oznaka) {
    clsSifarnik s(masterdata::knjige::KnjizevnaPisma());
    return s.Izmeni(
        id, {{QStringLiteral("Kpis_Naziv"), naziv}, {QStringLiteral("Kpis_Oznaka"), oznaka}});
}

bool clsKnjizevnaPisma::Brisi(int id) {
    clsSifarnik s(masterdata::knjige::KnjizevnaPisma());
    return s.Brisi(id);
}

}  // namespace zorel
