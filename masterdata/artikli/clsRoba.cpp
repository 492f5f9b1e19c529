/*
 * Loads, checks and writes single articles, fills the article lists for the screens, and finds an
 * article by its codes, name or barcode. One mapping, kArtikal, drives both the reading of a row
 * into the object and the columns written back, so the two stay in step. The lists take their
 * WHERE from one builder, which binds the firm and the caller's filters, and replace the earlier
 * list after the query has succeeded. The id look-ups answer -1 when nothing is found. The
 * chooser's list is also kept between calls and reused while a change stamp stays the same.
 */
#include "masterdata/artikli/clsRoba.h"

#include "core/Parametri.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Greska.h"
#include "data/OznakaPromena.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "data/modFont.h"

#include <QSqlDatabase>
#include <algorithm>
#include <memory>
#include "data/Tekst.h"

namespace zorel {

namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajLogickoPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kNaslovRoba = QStringLiteral("Roba");
constexpr int kDuzinaSifreRoba = 5;

QSqlDatabase veza(bool naServeru) {
    return naServeru ? modBaza::vezaZaPrenos(false) : modBaza::cnBaza();
}

// Ids of the links below 1 go as Null.
QVariant id(int v) { return v < 1 ? QVariant() : QVariant(v); }
// Texts are written as they stand: an empty one as an empty text, never as Null.
QVariant txt(const QString& v) { return v.isNull() ? QVariant(QStringLiteral("")) : QVariant(v); }
// A Null id reads as -1.
int citajId(const QVariant& v) { return v.isNull() || !v.isValid() ? -1 : v.toInt(); }

// vrsta is 1 for an added article, 2 for a changed one and 3 for a deleted one, as the calls below
// pass it.
void aktivnost(int vrsta, int robId) {
    clsKorisnik_BUS::deljeni().DodajKorisnickuAktivnost(kNaslovRoba, vrsta, sesija().lngKorId,
                                                        robId, QString());
}

// The ledger accounts belong to a later subsystem: joined while the table exists.
bool imaKonta(const QSqlDatabase& db) {
    // A table without columns is taken as one that does not exist.
    return !Sql::kolone(db, QStringLiteral("Konta")).isEmpty();
}

// Without the table two typed Nulls take the place of its columns, so the row has the same fields
// either way and callers read Kon_Konto without asking. The flag must be the one given to
// kontaSpoj, as the first form names a table that is there only when joined.
QString kontaKolone(bool konta) {
    return konta ? s("Konta.Kon_Konto, Konta.Kon_Naziv")
                 : s("CAST(NULL AS VARCHAR(20)) AS Kon_Konto, CAST(NULL AS VARCHAR(100)) AS "
                     "Kon_Naziv");
}
QString kontaSpoj(bool konta) {
    return konta ? s(" LEFT JOIN Konta ON Konta.Kon_Id = Roba.Kon_Id") : QString();
}

// The joins every full article row shares; the type with an inner join.
const char* const kSpojevi =
    " FROM Roba INNER JOIN Tipovi_Roba ON Tipovi_Roba.Tr_Id = Roba.Tr_Id"
    " LEFT JOIN Porezi ON Porezi.Por_Id = Roba.Por_Id"
    " LEFT JOIN Jedinice_Mere ON Jedinice_Mere.Jm_Id = Roba.Jm_Id"
    " LEFT JOIN Grupe_Roba ON Grupe_Roba.Grp_Id = Roba.Grp_Id"
    " LEFT JOIN Grupe_Roba Kat ON Kat.Grp_Id = Roba.Grp_Id_Kategorija"
    " LEFT JOIN Pravna_Lica ON Pravna_Lica.Pl_Id = Roba.Pl_Id_Proizvodjac"
    " LEFT JOIN Fizicka_Lica ON Fizicka_Lica.Fl_Id = Roba.Fl_Id_Proizvodjac"
    " LEFT JOIN Drzave ON Drzave.Drz_Id = Roba.Drz_Id_Porekla";

// The firm and the caller's condition, bound.
QString uslovListe(const UslovRobe& u, Sql::Vezivanja& v, const QSqlDatabase& db) {
    // The text opens with WHERE, so it must follow the joins directly, and a caller may add
    // conditions of its own with AND. The values are appended to v in the order in which they
    // stand in the text.
    QString w = s(" WHERE Roba.Kom_Id = :KomId");
    v.push_back({s("KomId"), u.komId > 0 ? u.komId : sesija().lngKomId});
    const std::pair<const char*, int> jednako[] = {
        {"Tr_Id", u.trId}, {"Pl_Id_Proizvodjac", u.plIdProizvodjac}, {"Grp_Id", u.grpId}};
    // Ids of 0 or less set no filter. The column names come from the fixed array above and the
    // values are bound: a grpId of 7 gives " AND Roba.Grp_Id = :SGrp_Id" with SGrp_Id = 7.
    for (const auto& [kolona, vrednost] : jednako)
        if (vrednost > 0) {
            w += s(" AND Roba.") + QLatin1String(kolona) + s(" = :S") + QLatin1String(kolona);
            v.push_back({s("S") + QLatin1String(kolona), vrednost});
        }
    // Books belong to the book catalogue; the table exists with its folder.
    if (u.bezKnjiga && !Sql::kolone(db, s("Knjige")).isEmpty())
        w += s(" AND Roba.Rob_Id NOT IN (SELECT Knj_Id FROM Knjige)");
    // 0 keeps the articles that stand in a cost plan, 1 those that stand in none; another value
    // sets no filter, and NapuniListuZaIzborRobe counts on 2 for that.
    if (u.planTroskova == 0)
        w += s(" AND Roba.Rob_Id IN (SELECT Rob_Id FROM Stv_Plan_Troskova)");
    else if (u.planTroskova == 1)
        w += s(" AND Roba.Rob_Id NOT IN (SELECT Rob_Id FROM Stv_Plan_Troskova)");
    if (u.samoAktivne) w += s(" AND Roba.Rob_Aktivna <> 0");
    if (u.prikazNaKasi) w += s(" AND Roba.Rob_Prikaz_Na_Kasi <> 0");
    if (!u.tipOznaka.isEmpty()) {
        // Asked through a subquery and not through a joined type, so that it also works for a
        // query that reads Roba alone, as in NapuniListuZaIzbor.
        w += s(" AND Roba.Tr_Id IN (SELECT Tr_Id FROM Tipovi_Roba WHERE Tr_Oznaka = :TrOznaka)");
        v.push_back({s("TrOznaka"), u.tipOznaka});
    }
    if (!u.tipOznakaIzuzeta.isEmpty()) {
        w +=
            s(" AND Roba.Tr_Id IN (SELECT Tr_Id FROM Tipovi_Roba WHERE Tr_Oznaka <> "
              ":TrOznakaIzuzeta)");
        v.push_back({s("TrOznakaIzuzeta"), u.tipOznakaIzuzeta});
    }
    return w;
}

// The first Rob_Id of a look-up, -1 when none or when the query fails.
int prviId(const QSqlDatabase& db, const QString& sql, const Sql::Vezivanja& v) {
    try {
        // MIN over no rows still returns one row, with Null in it, which is why Null counts as not
        // found. A caller cannot tell a failed query from a missing article.
        const QVariant r = Sql::skalar(db, sql, v);
        return r.isNull() || !r.isValid() ? -1 : r.toInt();
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace

clsRoba::clsRoba() : rsLista(RecordSet::napravi({})), rsTipRobe(RecordSet::napravi({})) {}

clsRoba::~clsRoba() {
    for (RecordSet* rs :
         {&rsLista, &rsTipRobe, &rsBarKodovi, &rsBarKod, &rsEkoZ, &rsEkoS, &rsJedno})
        rs->Close();
}

// ---- Properties and rows

// Ids read Null as -1, texts trimmed.
void clsRoba::CitajKolone(const RecordSet& rs, bool sveVeze) {
    // Reads the current row, so the caller must have moved to it. Columns left out because sveVeze
    // is false keep the value the object had before.
    lngRobId = rs.value(s("Rob_Id")).toInt();
    Artikal& z = *this;
    for (const KolonaArtikla& k : kArtikal) {
        const QLatin1String kolona(k.kolona);
        if (!sveVeze &&
            (kolona == QLatin1String("Grp_Id_Kategorija") || kolona == QLatin1String("Kon_Id")))
            continue;
        const QVariant v = rs.value(kolona);
        // The kind must agree with the type of the mapped member: std::get throws when an Id is
        // not mapped to an int or a Tekst not to a QString. The callers' catch then turns the
        // whole load into false.
        if (k.vrsta == zapis::Vrsta::Id)
            z.*std::get<int Artikal::*>(k.clan) = citajId(v);
        else if (k.vrsta == zapis::Vrsta::Tekst)
            z.*std::get<QString Artikal::*>(k.clan) = DajTekstPolja(v).trimmed();
        else
            zapis::postavi(z, k, v);
    }
}

namespace {

// The written columns in table order, each bound by its parameter name, with its value by the
// NULL rules.
Sql::Vezivanja kolone(const Artikal& r) {
    // The counterpart of CitajKolone: a link read as -1 is written back as Null. Dodaj and Izmeni
    // build their column lists from the same mapping, so names and values match by construction.
    Sql::Vezivanja v;
    for (const KolonaArtikla& k : kArtikal) {
        QVariant x = zapis::vrednost(r, k);
        if (k.vrsta == zapis::Vrsta::Id)
            x = id(x.toInt());
        else if (k.vrsta == zapis::Vrsta::Tekst)
            x = txt(QLatin1String(k.kolona) == QLatin1String("Rob_NAZIV")
                        ? modFont::WinUUnicode(x.toString())
                        : x.toString());
        v.push_back({QLatin1String(k.parametar), x});
    }
    return v;
}

}  // namespace

// Stops at the first missing field and shows one message for it; a text of spaces counts as empty.
// Dodaj and Izmeni answer 0 when this fails, so a caller can tell it from a database failure, -1,
// and need not show a message again.
bool clsRoba::Proveri() {
    const char* poruka = nullptr;
    if (strNaziv.trimmed().isEmpty())
        poruka = "Naziv robe je obavezan za unos!";
    else if (strSifra.trimmed().isEmpty())
        poruka = "[ifra robe je obavezna za unos!";
    else if (lngPorId < 1)
        poruka = "Porez je obavezan za unos!";
    if (!poruka) return true;
    modOpsti::PrikaziGresku(kNaslovRoba, QLatin1String(poruka));
    return false;
}

bool clsRoba::PostaviInicijalneVrednosti(bool predloziSifru) {
    lngRobId = 0;
    // Resets the part of the object that is written to the table. The names and the rate taken
    // from joined tables are cleared below, so that nothing of the article loaded before shows
    // beside a new one.
    static_cast<Artikal&>(*this) = Artikal();
    for (QString* t : {&strGrupa, &strKategorija, &strJmNaziv, &strJmOznaka, &strPorez, &strTipRobe,
                       &strOznakaTipaRobe, &strProizvodjac, &strFLProizvodjac, &strKonto,
                       &strKontoNaziv, &strDrzavaPorekla})
        t->clear();
    dblStopa = 0;
    blnImaPorez = blnPrikazNaKasi = blnAktivna = true;
    lngBrojKesaUSetu = 1;
    if (!predloziSifru) {
        strSifra.clear();
        return true;
    }
    try {
        // The next number after the firm's greatest numeric code; "99999" stays, so that the
        // dialog's duplicate check meets it.
        const QString sledeca = modStandardneFunkcije::DajSledecuSifru(
            QStringLiteral("Roba"), QStringLiteral("Rob_Sifra"),
            {{QStringLiteral("Kom_Id"), sesija().lngKomId}}, kDuzinaSifreRoba, QString(), QString(),
            QStringLiteral("0"), true);
        // Past 99999 the next number is 100000, six characters, and the code goes back to "99999".
        strSifra = sledeca.size() > kDuzinaSifreRoba ? QString(kDuzinaSifreRoba, QLatin1Char('9'))
                                                     : sledeca;
        return true;
    } catch (const std::exception&) {
        // The other starting values stay in place, so the dialog can open with an empty code for
        // the user to fill in.
        strSifra.clear();
        return false;
    }
}

// Returns the new id, 0 when the check fails and -1 when the database does. The firm is that of
// the session, whatever the object was loaded from.
int clsRoba::Dodaj(bool blnNaServeru) {
    if (!Proveri()) return 0;
    try {
        const QSqlDatabase db = veza(blnNaServeru);
        const int komId = sesija().lngKomId;
        // The article and its stock positions belong to one transaction, confirmed once after both
        // are written.
        Transakcija t(db);
        Sql::Vezivanja v = kolone(*this);
        QStringList imena{s("Kom_Id")}, mesta{s(":KomId")};
        for (const KolonaArtikla& k : kArtikal) {
            imena << QLatin1String(k.kolona);
            mesta << QLatin1Char(':') + QLatin1String(k.parametar);
        }
        // The firm stands first in the names and the placeholders, so it goes to the front of the
        // values as well.
        v.push_front({s("KomId"), komId});
        // RETURNING gives the id from the insert itself, so no second query has to look for the
        // new row.
        const int noviId =
            Sql::skalar(db,
                        s("INSERT INTO Roba (") + imena.join(s(", ")) + s(") VALUES (") +
                            mesta.join(s(", ")) + s(") RETURNING Rob_Id"),
                        v)
                .toInt();
        if (noviId > 0) {
            aktivnost(1, noviId);
            // Pharmacy: an empty position in each active non-consignment location of the firm
            // that owns the article, on the same database.
            if (sesija().strVrstaDelatnosti == QLatin1String("FARM"))
                Sql::izvrsi(
                    db,
                    s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
                      "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, "
                      "Slg_Prod_Vred_Izl, Slg_Minimalna_Kolicina, Slg_Maksimalna_Kolicina, "
                      "Slg_Optimalna_Kolicina, Slg_Oznaka) "
                      "SELECT Zlg_Id, CAST(:RobId AS INTEGER), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '' "
                      "FROM Zag_Lag WHERE Kom_Id = :KomId AND Zlg_Aktivan <> 0 AND Zlg_Komision = "
                      "0"),
                    {{s("RobId"), noviId}, {s("KomId"), komId}});
        }
        t.Potvrdi();
        // Set after the confirmation, so a failed insert leaves the object with the id it had.
        lngRobId = noviId;
        return noviId > 0 ? noviId : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

// Returns robId, 0 when the check fails and -1 when the update fails or meets no row. The key is
// the argument, not lngRobId, so the object's fields can be written over another article. The firm
// is not among the mapped columns, so an edit does not move an article to another firm.
int clsRoba::Izmeni(int robId) {
    if (!Proveri()) return 0;
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        Sql::Vezivanja v = kolone(*this);
        QStringList dodele;
        for (const KolonaArtikla& k : kArtikal)
            dodele << QLatin1String(k.kolona) + s(" = :") + QLatin1String(k.parametar);
        // The key goes last, as its place in the statement is after the SET list.
        v.push_back({s("RobIdKljuc"), robId});
        const int n = Sql::izvrsi(
            db, s("UPDATE Roba SET ") + dodele.join(s(", ")) + s(" WHERE Rob_Id = :RobIdKljuc"), v);
        if (n < 1) return -1;  // no such row
        aktivnost(2, robId);
        return robId;
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsRoba::Brisi(int robId) {
    try {
        // True means that the statement ran: the number of deleted rows is not asked for, and an
        // id with no row also ends in true. A refusal by the database gives false, and then no
        // activity is recorded.
        Sql::izvrsi(modBaza::cnBaza(), s("DELETE FROM Roba WHERE Rob_Id = :RobId"),
                    {{s("RobId"), robId}});
        aktivnost(3, robId);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- Loads

bool clsRoba::PostaviSvojstva(int robId, bool blnNaServeru) {
    // Returns false both for a missing article and for a failed query. When no row is found the
    // fields keep what they held, so callers must look at the result before using them.
    try {
        const QSqlDatabase db = veza(blnNaServeru);
        const bool konta = imaKonta(db);
        // The type is joined with INNER JOIN, so an article without an existing type is not found.
        // The other tables are joined from the left, and their missing texts are read below like
        // empty fields.
        RecordSet rs = Sql::upit(
            db,
            s("SELECT Roba.*, Grupe_Roba.Grp_Red_Br, Grupe_Roba.Grp_Naziv, Kat.Grp_Naziv AS "
              "Kategorija, "
              "Porezi.Por_Stopa, Porezi.Por_Opis, Tipovi_Roba.Tr_Naziv, Tipovi_Roba.Tr_Oznaka, "
              "Jedinice_Mere.Jm_Naziv, Jedinice_Mere.Jm_Oznaka, Pravna_Lica.Pl_Naziv, "
              "COALESCE(Fizicka_Lica.FL_PREZIME, '') || ' ' || COALESCE(Fizicka_Lica.FL_IME, '') "
              "AS Fl_Naziv, "
              "Drzave.Drz_NAZIV AS Drz_Naziv, ") +
                kontaKolone(konta) + QLatin1String(kSpojevi) + kontaSpoj(konta) +
                s(" WHERE Roba.Rob_Id = :RobId"),
            {{s("RobId"), robId}});
        if (rs.RecordCount() == 0) return false;
        rs.MoveFirst();
        CitajKolone(rs, true);
        auto t = [&](const char* k) { return DajTekstPolja(rs.value(QLatin1String(k))).trimmed(); };
        strGrupa = t("Grp_Naziv");
        strKategorija = t("Kategorija");
        const QVariant stopa = rs.value(s("Por_Stopa"));
        // A missing rate reads as -1, which keeps it apart from a true rate of 0.
        dblStopa = stopa.isNull() || !stopa.isValid() ? -1 : stopa.toDouble();
        strPorez = t("Por_Opis");
        strTipRobe = t("Tr_Naziv");
        strOznakaTipaRobe = t("Tr_Oznaka");
        strJmNaziv = t("Jm_Naziv");
        strJmOznaka = t("Jm_Oznaka");
        strProizvodjac = t("Pl_Naziv");
        // The query joins surname and first name with a space, so without a person it gives a lone
        // space and not Null. lngFlId was set by CitajKolone above and decides whether there is a
        // person at all.
        strFLProizvodjac = lngFlId > 0 ? t("Fl_Naziv") : QString();
        strKonto = t("Kon_Konto");
        strKontoNaziv = t("Kon_Naziv");
        strDrzavaPorekla = t("Drz_Naziv");
        // Moved last, since the lambda t reads from rs, which must not be used after the move.
        rsJedno = std::move(rs);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A lighter load that skips the group, maker, account and country joins. The object's texts for
// these, its category and account links and rsJedno are not touched, so on a reused object they
// still belong to the article loaded before.
bool clsRoba::PostaviSvojstvaZaMaloprodaju(int robId) {
    try {
        RecordSet rs = Sql::upit(modBaza::cnBaza(),
                                 s("SELECT Roba.*, Porezi.Por_Stopa, Porezi.Por_Opis, "
                                   "Tipovi_Roba.Tr_Naziv, Tipovi_Roba.Tr_Oznaka, "
                                   "Jedinice_Mere.Jm_Naziv, Jedinice_Mere.Jm_Oznaka FROM Roba "
                                   "INNER JOIN Tipovi_Roba ON Tipovi_Roba.Tr_Id = Roba.Tr_Id "
                                   "LEFT JOIN Porezi ON Porezi.Por_Id = Roba.Por_Id "
                                   "LEFT JOIN Jedinice_Mere ON Jedinice_Mere.Jm_Id = Roba.Jm_Id "
                                   "WHERE Roba.Rob_Id = :RobId"),
                                 {{s("RobId"), robId}});
        if (rs.RecordCount() == 0) return false;
        rs.MoveFirst();
        CitajKolone(rs, false);
        auto t = [&](const char* k) { return DajTekstPolja(rs.value(QLatin1String(k))).trimmed(); };
        const QVariant stopa = rs.value(s("Por_Stopa"));
        dblStopa = stopa.isNull() || !stopa.isValid() ? -1 : stopa.toDouble();
        strPorez = t("Por_Opis");
        strTipRobe = t("Tr_Naziv");
        strOznakaTipaRobe = t("Tr_Oznaka");
        strJmNaziv = t("Jm_Naziv");
        strJmOznaka = t("Jm_Oznaka");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Reads the article's own columns and no others: the rate and the names from joined tables stay as
// they were, as do the category and account links. Use it where those fields are not looked at.
bool clsRoba::PostaviElementarnaSvojstva(int robId) {
    try {
        RecordSet rs = Sql::upit(modBaza::cnBaza(), s("SELECT * FROM Roba WHERE Rob_Id = :RobId"),
                                 {{s("RobId"), robId}});
        if (rs.RecordCount() == 0) return false;
        rs.MoveFirst();
        CitajKolone(rs, false);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- Lists

bool clsRoba::NapuniIz(RecordSet& cilj, const QString& sql, const UslovRobe& uslov, bool naServeru,
                       const QString& naslov) {
    // sql must end after its joins, with no WHERE of its own, because the condition and the order
    // are appended here. It must also call the article table Roba, the name that the condition
    // uses.
    try {
        Sql::Vezivanja v;
        const QSqlDatabase db = veza(naServeru);
        const QString w = uslovListe(uslov, v, db);
        RecordSet rs = Sql::upit(db, sql + w + s(" ORDER BY Roba.Rob_Sifra"), v);
        rs.MoveFirst();
        // The target is replaced after the query has succeeded, so on an error the screen keeps
        // its earlier rows.
        cilj = std::move(rs);
        return true;
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(naslov, QStringLiteral("Gre{ka pri osve`avanju."));
        return false;
    }
}

void clsRoba::NapuniListuTipovaRobe(const QString&) {
    try {
        // The types are read for all firms, and the text argument has no effect on the list.
        RecordSet rs =
            Sql::upit(modBaza::cnBaza(), s("SELECT * FROM Tipovi_Roba ORDER BY Tr_Sifra"));
        rs.MoveFirst();
        rsTipRobe = std::move(rs);
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(QStringLiteral("Tip robe"),
                                QStringLiteral("Gre{ka pri osve`avanju."));
    }
}

void clsRoba::NapuniListu(const UslovRobe& uslov, bool blnNaServeru) {
    bool konta = false;
    // A failure here is passed over on purpose: the list is then asked for without the accounts,
    // and if the database is really out of reach, NapuniIz meets the same failure and shows the
    // message.
    try {
        konta = imaKonta(veza(blnNaServeru));
    } catch (const std::exception&) {
    }
    NapuniIz(
        rsLista,
        s("SELECT Roba.*, Roba.Rob_Stara_Sifra AS Temp_Id, Grupe_Roba.Grp_Red_Br, "
          "Grupe_Roba.Grp_Naziv, "
          "Grupe_Roba.Grp_Oznaka, Kat.Grp_Naziv AS Kategorija, Porezi.Por_Stopa, Porezi.Por_Opis, "
          "Tipovi_Roba.Tr_Naziv, Tipovi_Roba.Tr_Oznaka, Jedinice_Mere.Jm_Naziv, "
          "Jedinice_Mere.Jm_Oznaka, ") +
            (konta ? s("Konta.Kon_Konto") : s("CAST(NULL AS VARCHAR(20)) AS Kon_Konto")) +
            s(", Pravna_Lica.Pl_Sifra, Pravna_Lica.Pl_Stara_Sifra, Pravna_Lica.Pl_Naziv, "
              "Drzave.Drz_NAZIV AS Drz_Naziv") +
            QLatin1String(kSpojevi) + kontaSpoj(konta),
        uslov, blnNaServeru, kNaslovRoba);
}

void clsRoba::NapuniListuZaPorudzbuZaBrem(int lngZlgId, int lngGodina) {
    try {
        Sql::Vezivanja v;
        // The condition built from default values gives the firm of the session; the year and the
        // location are bound after it, in the order of the text below.
        const QString w = uslovListe({}, v, modBaza::cnBaza());
        v.push_back({s("Godina"), lngGodina});
        v.push_back({s("ZlgId"), lngZlgId});
        // The innermost query turns the location into its Oj_Id, the middle one finds the plans of
        // that Oj_Id for the year, and their lines give the articles. Since IN is used and not a
        // join, an article planned several times appears once.
        RecordSet rs = Sql::upit(
            modBaza::cnBaza(),
            s("SELECT Roba.*, Grupe_Roba.Grp_Red_Br, Grupe_Roba.Grp_Naziv, Grupe_Roba.Grp_Oznaka, "
              "Porezi.Por_Stopa, "
              "Porezi.Por_Opis, Tipovi_Roba.Tr_Naziv, Tipovi_Roba.Tr_Oznaka, "
              "Jedinice_Mere.Jm_Naziv, "
              "Jedinice_Mere.Jm_Oznaka FROM Roba INNER JOIN Tipovi_Roba ON Tipovi_Roba.Tr_Id = "
              "Roba.Tr_Id "
              "LEFT JOIN Porezi ON Porezi.Por_Id = Roba.Por_Id "
              "LEFT JOIN Jedinice_Mere ON Jedinice_Mere.Jm_Id = Roba.Jm_Id "
              "LEFT JOIN Grupe_Roba ON Grupe_Roba.Grp_Id = Roba.Grp_Id") +
                w +
                s(" AND Roba.Rob_Id IN (SELECT Spt.Rob_Id FROM Stv_Plan_Troskova Spt INNER JOIN "
                  "Zag_Plan_Troskova Zpt "
                  "ON Zpt.Zpt_Id = Spt.Zpt_Id WHERE Zpt.Zpt_Godina = :Godina AND Zpt.Oj_Id IN "
                  "(SELECT Oj_Id FROM Zag_Lag WHERE Zlg_Id = :ZlgId)) ORDER BY Roba.Rob_Sifra"),
            v);
        rs.MoveFirst();
        rsLista = std::move(rs);
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovRoba, QStringLiteral("Gre{ka pri osve`avanju."));
    }
}

void clsRoba::NapuniListuZaPopis(const UslovRobe& uslov) {
    // Kolicina adds up the article's positions in all locations: 10 in and 4 out in one, 5 in and
    // 0 out in another give 11. It is Null for an article with no position. Tax and unit are inner
    // joins here, so articles missing either are left out, unlike in NapuniListu.
    NapuniIz(rsLista,
             s("SELECT Roba.*, Grupe_Roba.Grp_Red_Br, Grupe_Roba.Grp_Naziv, Porezi.Por_Stopa, "
               "Porezi.Por_Opis, "
               "Tipovi_Roba.Tr_Naziv, Tipovi_Roba.Tr_Oznaka, Jedinice_Mere.Jm_Naziv, "
               "Jedinice_Mere.Jm_Oznaka, "
               "(SELECT SUM(Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl) FROM Stv_Lag WHERE "
               "Stv_Lag.Rob_Id = Roba.Rob_Id) "
               "AS Kolicina FROM Roba INNER JOIN Tipovi_Roba ON Tipovi_Roba.Tr_Id = Roba.Tr_Id "
               "INNER JOIN Porezi ON Porezi.Por_Id = Roba.Por_Id "
               "INNER JOIN Jedinice_Mere ON Jedinice_Mere.Jm_Id = Roba.Jm_Id "
               "LEFT JOIN Grupe_Roba ON Grupe_Roba.Grp_Id = Roba.Grp_Id"),
             uslov, false, kNaslovRoba);
}

void clsRoba::NapuniListuZaIzbor(const UslovRobe& uslov) {
    // Gives the article's own columns alone. It works with each filter because the conditions
    // reach other tables through subqueries.
    NapuniIz(rsLista, s("SELECT Roba.* FROM Roba"), uslov, false, kNaslovRoba);
}

namespace {

// The change stamp of what the chooser's list reads: the articles and the tables it joins (the
// conditions kept read no other table).
const QString kGrupaIzboraRobe = QStringLiteral("Roba");

// The chooser's last list, with the database, firm and condition it was read for and the
// stamp read before it.
struct ZadrzanaListaRobe {
    QString veza;
    UslovRobe uslov;
    QVariant oznaka;
    RecordSet lista;
};

ZadrzanaListaRobe& zadrzanaListaRobe() {
    // One kept list serves the whole program: a list read through one clsRoba object can be reused
    // by another.
    static ZadrzanaListaRobe z;
    return z;
}

}  // namespace

void masterdata::artikli::napraviOznakuIzbora(const QSqlDatabase& db) {
    // Must name each table that the query in NapuniListuZaIzborRobe reads. If a join is added
    // there and not here, a change in that table leaves the stamp as it was and the old list goes
    // on being shown.
    OznakaPromena::napravi(db, kGrupaIzboraRobe,
                           {s("Roba"), s("Tipovi_Roba"), s("Porezi"), s("Jedinice_Mere")});
}

void clsRoba::NapuniListuZaIzborRobe(const UslovRobe& uslov) {
    const QSqlDatabase db = modBaza::cnBaza();
    // The books and the cost plans are tables of their own: such a list is read every time, and
    // so is a list read in a transaction (its stamp may not be renewed again before it ends).
    const bool zadrziva = !uslov.bezKnjiga && uslov.planTroskova == 2 && !Transakcija::uToku(db);
    UslovRobe u = uslov;
    // The firm is filled in before the comparison below. Left at 0, the condition would look the
    // same after the session changes firm, and the list of the previous firm would be shown.
    if (u.komId <= 0) u.komId = sesija().lngKomId;
    QVariant oznaka;
    if (zadrziva) {
        try {
            // The stamp is read before the list. A change that falls between the two is then kept
            // under the older stamp, and the next call reads again; in the reverse order a list
            // without that change could pass as current.
            oznaka = OznakaPromena::procitaj(db, kGrupaIzboraRobe);
        } catch (const std::exception&) {
            oznaka = QVariant();  // no stamp: the list is read
        }
    }
    ZadrzanaListaRobe& z = zadrzanaListaRobe();
    const QString veza = modBaza::izvorVeze(db.connectionName());
    // Stamp, condition and database must all be the same, since one kept list stands for whichever
    // was read last.
    if (oznaka.isValid() && z.lista.IsOpen() && z.oznaka == oznaka && z.uslov == u &&
        z.veza == veza) {
        rsLista = z.lista;
        rsLista.MoveFirst();
        return;
    }
    const bool procitana =
        NapuniIz(rsLista,
                 s("SELECT Roba.Rob_Id, Roba.Rob_Sifra, Roba.Rob_Sifra_Dob, Roba.Rob_Stara_Sifra, "
                   "Roba.Rob_Bar_Kod, Roba.Rob_NAZIV, Roba.Rob_Broj_Kesa_U_Setu, Roba.Rob_Cena, "
                   "Roba.Rob_Cena_Eur, Roba.Por_Id, Tipovi_Roba.Tr_Oznaka, Porezi.Por_Stopa, "
                   "Jedinice_Mere.Jm_Oznaka FROM Roba "
                   "INNER JOIN Tipovi_Roba ON Tipovi_Roba.Tr_Id = Roba.Tr_Id "
                   "LEFT JOIN Porezi ON Porezi.Por_Id = Roba.Por_Id "
                   "LEFT JOIN Jedinice_Mere ON Jedinice_Mere.Jm_Id = Roba.Jm_Id"),
                 u, false, kNaslovRoba);
    // After a failure, or without a stamp, the kept list is dropped. A list with books left out or
    // with a cost plan filter therefore also clears it, and the next ordinary call reads from the
    // database.
    if (procitana && oznaka.isValid())
        z = {veza, u, oznaka, rsLista};
    else
        z = {};
}

// ---- Questions

bool clsRoba::ImaPorez(int robId) {
    // A failed query answers false, the same as for an article without tax.
    try {
        return DajLogickoPolja(Sql::skalar(
            modBaza::cnBaza(), s("SELECT Rob_Ima_Porez FROM Roba WHERE Rob_Id = :RobId"),
            {{s("RobId"), robId}}));
    } catch (const std::exception&) {
        return false;
    }
}

// Asks across all firms, and codes of one or two characters do not count: "12" is passed over,
// "123" is enough. Ids start above 0, so the -1 for none gives false.
bool clsRoba::ImaSifreDobavljaca() {
    return prviId(modBaza::cnBaza(),
                  s("SELECT MIN(Rob_Id) FROM Roba WHERE LENGTH(Rob_Sifra_Dob) > 2"), {}) > 0;
}

bool clsRoba::ImaStareSifre() {
    // The same question and the same length rule for the old codes.
    return prviId(modBaza::cnBaza(),
                  s("SELECT MIN(Rob_Id) FROM Roba WHERE LENGTH(Rob_Stara_Sifra) > 2"), {}) > 0;
}

// -1 stands for a missing article, an article without tax and a failed query alike.
int clsRoba::DajPorId(int robId) {
    return prviId(modBaza::cnBaza(), s("SELECT Por_Id FROM Roba WHERE Rob_Id = :RobId"),
                  {{s("RobId"), robId}});
}

QHash<int, int> clsRoba::DajPorIde(const QList<int>& robIds) {
    QHash<int, int> r;
    QStringList mesta;
    Sql::Vezivanja v;
    // Ids below 1 and repeated ones are dropped: 5, 5, 0, 9 gives ":r0, :r1" bound to 5 and 9. The
    // name is made from the size of v before the value is added, so the numbers run without gaps.
    for (const int id : robIds)
        if (id > 0 && std::none_of(v.cbegin(), v.cend(),
                                   [id](const Sql::Vez& x) { return x.vrednost.toInt() == id; })) {
            mesta << s(":r") + QString::number(v.size());
            v.push_back({mesta.back().mid(1), id});
        }
    // An empty list would give "IN ()", which is not valid SQL.
    if (v.isEmpty()) return r;
    // Unlike DajPorId, a failed query is not caught here and goes on to the caller.
    RecordSet rs = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT Rob_Id, Por_Id FROM Roba WHERE Rob_Id IN (") + mesta.join(s(", ")) + s(")"), v);
    // Articles that do not exist or have no tax are absent from the result, so a caller must ask
    // with contains() or a default value.
    for (rs.MoveFirst(); rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext())
        if (!rs.value(1).isNull()) r.insert(rs.value(0).toInt(), rs.value(1).toInt());
    return r;
}

// ---- Look-ups

int clsRoba::DajRobIdPoSifri(const QString& sifra, bool blnZaPrenos, int srvKomId) {
    // The local search keeps to the firm of the session. The search for a transfer goes to the
    // other database, within srvKomId when it is given and across all firms otherwise. With
    // several matches the smallest id is taken.
    if (!blnZaPrenos)
        return prviId(
            modBaza::cnBaza(),
            s("SELECT MIN(Rob_Id) FROM Roba WHERE Kom_Id = :KomId AND Rob_Sifra = :Sifra"),
            {{s("KomId"), sesija().lngKomId}, {s("Sifra"), sifra}});
    // Guards the opening of the connection; prviId already turns a failed query into -1.
    try {
        const QSqlDatabase db = modBaza::vezaZaPrenos(false);
        if (srvKomId > 0)
            return prviId(
                db, s("SELECT MIN(Rob_Id) FROM Roba WHERE Kom_Id = :KomId AND Rob_Sifra = :Sifra"),
                {{s("KomId"), srvKomId}, {s("Sifra"), sifra}});
        return prviId(db, s("SELECT MIN(Rob_Id) FROM Roba WHERE Rob_Sifra = :Sifra"),
                      {{s("Sifra"), sifra}});
    } catch (const std::exception&) {
        return -1;
    }
}

int clsRoba::DajRobIdPoBarkodu(const QString& barKod) {
    // Looks at the article's main barcode alone; the extra ones in Bar_Kodovi are searched by
    // DajRobId and DajRobIdZaKasu.
    return prviId(modBaza::cnBaza(),
                  s("SELECT MIN(Rob_Id) FROM Roba WHERE Kom_Id = :KomId AND Rob_Bar_Kod = :Kod"),
                  {{s("KomId"), sesija().lngKomId}, {s("Kod"), barKod}});
}

int clsRoba::DajRobIdPoNazivu(const QString& naziv, int grpId) {
    // Converted as when the name was written, so that the comparison is made on the stored form.
    Sql::Vezivanja v{{s("KomId"), sesija().lngKomId}, {s("Naziv"), modFont::WinUUnicode(naziv)}};
    QString sql = s("SELECT MIN(Rob_Id) FROM Roba WHERE Kom_Id = :KomId AND Rob_NAZIV = :Naziv");
    if (grpId > 0) {
        sql += s(" AND Grp_Id = :GrpId");
        v.push_back({s("GrpId"), grpId});
    }
    return prviId(modBaza::cnBaza(), sql, v);
}

int clsRoba::DajRobId(const QString& sifra, const QString& staraSifra, const QString& barKod) {
    const int komId = sesija().lngKomId;
    const QSqlDatabase db = modBaza::cnBaza();
    // With more than one key the first given counts.
    if (!sifra.isEmpty())
        return prviId(
            db, s("SELECT MIN(Rob_Id) FROM Roba WHERE Kom_Id = :KomId AND Rob_Sifra = :Kljuc"),
            {{s("KomId"), komId}, {s("Kljuc"), sifra}});
    if (!staraSifra.isEmpty())
        return prviId(
            db,
            s("SELECT MIN(Rob_Id) FROM Roba WHERE Kom_Id = :KomId AND Rob_Stara_Sifra = :Kljuc"),
            {{s("KomId"), komId}, {s("Kljuc"), staraSifra}});
    // Searches the main and the extra barcodes together. The firm and the code stand twice in the
    // text, and each place has a parameter name of its own.
    if (!barKod.isEmpty())
        return prviId(db,
                      s("SELECT MIN(Rob_Id) FROM (SELECT Rob_Id FROM Roba WHERE Kom_Id = :KomId "
                        "AND Rob_Bar_Kod = :Kljuc "
                        "UNION SELECT Roba.Rob_Id FROM Roba INNER JOIN Bar_Kodovi ON "
                        "Bar_Kodovi.Rob_Id = Roba.Rob_Id "
                        "WHERE Roba.Kom_Id = :KomId2 AND Bar_Kodovi.Bk_Kod = :Kljuc2) Nadjeni"),
                      {{s("KomId"), komId},
                       {s("Kljuc"), barKod},
                       {s("KomId2"), komId},
                       {s("Kljuc2"), barKod}});
    return -1;
}

// For the till: the search is not limited to a firm, and several matches are reported and not
// settled by the smallest id. A failed query is not caught here.
int clsRoba::DajRobIdZaKasu(const QString& sifra, const QString& staraSifra,
                            const QString& barKod) {
    QString sql;
    Sql::Vezivanja v;
    if (!sifra.isEmpty()) {
        sql = s("SELECT Rob_Id FROM Roba WHERE Rob_Sifra = :Kljuc");
        v = {{s("Kljuc"), sifra}};
    } else if (!staraSifra.isEmpty()) {
        sql = s("SELECT Rob_Id FROM Roba WHERE Rob_Stara_Sifra = :Kljuc");
        v = {{s("Kljuc"), staraSifra}};
    } else if (!barKod.isEmpty()) {
        // UNION drops equal rows, so an article that has the same code in both tables counts as
        // one and not as several.
        sql =
            s("SELECT Rob_Id FROM Roba WHERE Rob_Bar_Kod = :Kljuc UNION SELECT Rob_Id FROM "
              "Bar_Kodovi WHERE Bk_Kod = :Kljuc2");
        v = {{s("Kljuc"), barKod}, {s("Kljuc2"), barKod}};
    } else {
        return -1;
    }
    RecordSet rs = Sql::upit(modBaza::cnBaza(), sql, v);
    if (rs.RecordCount() == 0) return -1;
    rs.MoveFirst();
    // One row is a clear answer; more than one falls through to kViseRoba, which callers must not
    // use as an article's id.
    if (rs.RecordCount() == 1) return rs.value(0).toInt();
    return kViseRoba;  // several: the screen lets the user pick the stock position
}

int clsRoba::DajRobIdPoSifriDobavljaca(const QString& sifraDobavljaca, int grpId) {
    const QString sifra = sifraDobavljaca.trimmed();
    // Articles without a supplier code hold an empty text, so a search for an empty code would
    // match the first of them.
    if (sifra.isEmpty()) return -1;
    Sql::Vezivanja v{{s("KomId"), sesija().lngKomId}, {s("Sifra"), sifra}};
    QString sql =
        s("SELECT MIN(Rob_Id) FROM Roba WHERE Kom_Id = :KomId AND Rob_Sifra_Dob = :Sifra");
    if (grpId > 0) {
        sql += s(" AND Grp_Id = :GrpId");
        v.push_back({s("GrpId"), grpId});
    }
    return prviId(modBaza::cnBaza(), sql, v);
}

// ---- Extra barcodes

namespace {
using parametri::ceo;
// Shared by adding and changing, so that both pass the code under the same rule.
modOpsti::Parametar kod(const QString& v) { return parametri::tekstBezSecenja("@Kod", 15, v); }
}  // namespace

bool clsRoba::BrisiBarKod(int bkId) {
    return dba_.RunSP(QStringLiteral("s_Bar_Kodovi_Brisi"), {ceo("@BkId", bkId)});
}

void clsRoba::IzlistajBarKodove(int robId) {
    RecordSet rs = dba_.RunSPReturnRS(QStringLiteral("s_Bar_Kodovi_Lista"), {ceo("@RobId", robId)});
    // A result that did not open leaves the earlier list in place. An article without extra
    // barcodes is expected to come as an open, empty one.
    if (rs.IsOpen()) rsBarKodovi = std::move(rs);
}

void clsRoba::VidiBarKod(int bkId) {
    RecordSet rs = dba_.RunSPReturnRS(QStringLiteral("s_Bar_Kodovi_Vidi"), {ceo("@BkId", bkId)});
    // As above, the record shown before stays when the call brings nothing.
    if (rs.IsOpen()) rsBarKod = std::move(rs);
}

int clsRoba::DodajBarKod(int robId, const QString& strKod) {
    try {
        const int r = dba_.RunSPReturnInteger(QStringLiteral("s_Bar_Kodovi_Dodaj"),
                                              {ceo("@RobId", robId), kod(strKod)});
        // Failure is 0 here, not the -1 of Dodaj; a result below 1 from the procedure is brought
        // to the same 0. An exception is reported to the user and ends in 0 as well.
        return r > 0 ? r : 0;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kNaslovRoba, QStringLiteral("DodajBarKod"));
        return 0;
    }
}

bool clsRoba::IzmeniBarKod(int bkId, const QString& strKod) {
    return dba_.RunSP(QStringLiteral("s_Bar_Kodovi_Izmeni"), {ceo("@BkId", bkId), kod(strKod)});
}

}  // namespace zorel
