/*
 * Bulk work on articles: a fiscal article file, the import of groups and articles from a text
 * file, and new codes or prices for a list of articles. The export turns rows into lines, lines
 * into Cp1250 bytes and these into a file. The import reads each line into a LinijaUvoza and adds
 * groups and articles in one transaction, which the first error stops as a whole. The writes over
 * a list first put the ids into Tmp_Lista_Robe on the same connection, so that one statement can
 * reach them however many they are.
 */
#include "masterdata/artikli/AlatiRobe.h"

#include "core/Cp1250.h"
#include "core/ProveraUvoza.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "data/modFont.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/klasifikacija/clsGrp.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include "data/Tekst.h"

namespace zorel::AlatiRobe {
namespace {

using modStandardneFunkcije::DajTekstPolja;

// The fixed rows of the shared code lists that new imported articles take.
constexpr int kJmUvoza = 750;
constexpr int kPorezUvoza = 4;
constexpr int kTipUvoza = 13;
constexpr int kDuzinaSifre = 5;
// Rows written per statement into the work table (three values each, within the engines'
// limits on bound values).
constexpr int kPaket = 500;

// Fills the number with zeros to five characters: 7 becomes "00007".
QString sifraBroja(qint64 broj) {
    return modStandardneFunkcije::DopuniTekst(QString::number(broj), kDuzinaSifre,
                                              QStringLiteral("0"), false);
}

// The listed ids (with their new codes) in a work table of the connection, emptied first.
void upisiListu(const QSqlDatabase& db, const QVector<int>& ids, const QStringList& sifre = {}) {
    // The table lives as long as the connection, so it may exist already, with rows of an earlier
    // use. Rob_Id is its key: an id listed twice fails the insert, and with it the caller's whole
    // transaction.
    Sql::izvrsi(db, s("CREATE TEMPORARY TABLE IF NOT EXISTS Tmp_Lista_Robe (Rob_Id INTEGER "
                      "PRIMARY KEY, Rbr INTEGER, Sifra VARCHAR(20))"));
    Sql::izvrsi(db, s("DELETE FROM Tmp_Lista_Robe"));
    for (int od = 0; od < ids.size(); od += kPaket) {
        const int do_ = int(qMin<qsizetype>(ids.size(), od + kPaket));
        QStringList mesta;
        Sql::Vezivanja v;
        for (int i = od; i < do_; ++i) {
            // Placeholder names restart in each block while Rbr runs on: index 500 binds as :i0
            // with Rbr 501.
            const QString n = QString::number(i - od);
            mesta << s("(:i") + n + s(", :r") + n + s(", :s") + n + s(")");
            v.push_back({s(":i") + n, ids[i]});
            v.push_back({s(":r") + n, i + 1});
            v.push_back({s(":s") + n, i < sifre.size() ? QVariant(sifre[i]) : QVariant()});
        }
        Sql::izvrsi(
            db, s("INSERT INTO Tmp_Lista_Robe (Rob_Id, Rbr, Sifra) VALUES ") + mesta.join(s(", ")),
            v);
    }
}

// One write over the listed articles in one transaction; the error report on failure.
bool naListi(const QVector<int>& ids, const QStringList& sifre, const char* clan,
             const std::function<void(const QSqlDatabase&)>& f) {
    // f runs after the list is written, so its statement may select from Tmp_Lista_Robe. An
    // exception skips Potvrdi and turns into a report under the name clan and a false result.
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        Transakcija t(db);
        upisiListu(db, ids, sifre);
        f(db);
        Sql::izvrsi(db, s("DELETE FROM Tmp_Lista_Robe"));
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("F_Rob_List"), QLatin1String(clan));
        return false;
    }
}

}  // namespace

// ---- Rows

int IdReda(const RecordSet& red) {
    const int id = red.value(s("Rob_Id")).toInt();
    return id > 0 ? id : int(modStandardneFunkcije::DajBrojPolja(red.value(s("Temp_Id"))));
}

// Runs the list's own cursor to its end, so a caller that still needs a position must set it
// again. od skips rows from the top: with 5 rows and od 2, the ids of the last three come back.
QVector<int> IdoviListe(RecordSet& lista, int od) {
    QVector<int> ids;
    if (!lista.IsOpen() || lista.RecordCount() == 0) return ids;
    lista.MoveFirst();
    if (od > 0) lista.Move(od);
    for (; !lista.Eof(); lista.MoveNext()) ids.push_back(IdReda(lista));
    return ids;
}

// ---- "#ARTIKLI"

QStringList LinijeZaFiskalni(RecordSet& lista, int sirina) {
    QStringList linije{s("#ARTIKLI")};
    // Below 6 the count given to left() would be negative, which returns the whole name instead of
    // none.
    if (sirina < 6 || !lista.IsOpen()) return linije;
    QHash<int, QString> oznake;
    try {
        RecordSet p =
            Sql::upit(modBaza::cnBaza(), s("SELECT Por_Id, Por_Fiskalna_Oznaka FROM Porezi"));
        for (p.MoveFirst(); !p.Eof(); p.MoveNext())
            oznake.insert(p.value(0).toInt(), DajTekstPolja(p.value(1)).trimmed());
    } catch (const std::exception&) {
        return linije;
    }
    const QChar tab(9);
    // Starts at the current row without MoveFirst, so the caller chooses where the export begins;
    // the list is left at Eof.
    for (; !lista.Eof(); lista.MoveNext()) {
        const QString sifra = DajTekstPolja(lista.value(s("Rob_Sifra")));
        // Code, space and name fit into sirina when the code has five characters: at a width of 30
        // the name keeps 24.
        const QString naziv = DajTekstPolja(lista.value(s("Rob_NAZIV"))).trimmed().left(sirina - 6);
        linije << sifra + tab + modFont::OcistiZaXml(sifra + QLatin1Char(' ') + naziv) + tab +
                      DajTekstPolja(lista.value(s("Jm_Oznaka"))) + tab + s("1") + tab + s("1.00") +
                      tab + oznake.value(lista.value(s("Por_Id")).toInt());
    }
    return linije;
}

QByteArray FajlZaFiskalni(const QStringList& linije) {
    QByteArray b;
    for (const QString& l : linije) b += Cp1250::kodiraj(l) + "\r\n";
    return b;
}

bool IzveziZaFiskalni(RecordSet& lista, int sirina, const QString& putanja) {
    const QByteArray b = FajlZaFiskalni(LinijeZaFiskalni(lista, sirina));
    // LinijeZaFiskalni left the list at Eof; this puts it back on its first row.
    if (lista.IsOpen() && lista.RecordCount() > 0) lista.MoveFirst();
    // QSaveFile writes beside the target and replaces it in commit, so a failed export keeps the
    // old file. A failed write also makes commit return false, so its own result need not be
    // tested.
    QSaveFile f(putanja);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(b);
    return f.commit();
}

// ---- Text import

QStringList PoljaLinije(const QString& linija) {
    QStringList polja;
    qsizetype i = 0;
    while (true) {
        // A field runs from a quote to the next quote followed by a comma, so the last one counts
        // only with a comma after it. The line "12","","AB", gives 12, an empty field and AB;
        // quotes inside a field are removed.
        const qsizetype pocetak = linija.indexOf(QLatin1Char('"'), i);
        if (pocetak < 0) break;
        const qsizetype kraj = linija.indexOf(QLatin1String("\","), pocetak + 1);
        if (kraj < 0) break;
        polja << linija.mid(pocetak + 1, kraj - pocetak - 1).remove(QLatin1Char('"'));
        i = kraj + 2;
    }
    return polja;
}

bool CenaIzTeksta(const QString& tekst, double& cena) {
    QString t = tekst.trimmed();
    // Separators are dropped and the digits read as hundredths, so the text must carry two
    // decimals: "1.234,50" becomes 123450 and then 1234.5. On failure cena is left alone.
    t.remove(QLatin1Char('.')).remove(QLatin1Char(','));
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok) return false;
    cena = double(n) / 100;
    return true;
}

LinijaUvoza ProcitajLiniju(const QString& linija) {
    LinijaUvoza l;
    const QStringList polja = PoljaLinije(linija);
    if (polja.isEmpty()) return l;
    // The non-empty fields after the first, trimmed.
    QStringList dalje;
    for (qsizetype i = 1; i < polja.size(); ++i)
        if (!polja[i].trimmed().isEmpty()) dalje << polja[i].trimmed();
    bool broj = false;
    const qlonglong sifra = polja[0].trimmed().toLongLong(&broj);
    // A first field that is no number makes a group line if the second is exactly "Grupa
    // artikala:". That label is then the first entry of dalje and is removed; the group's number
    // and name follow. Other such lines return without a kind, and the import passes them over.
    if (!broj) {
        if (polja.size() < 2 || polja[1] != s("Grupa artikala:")) return l;
        dalje.removeFirst();
        bool ok = false;
        if (dalje.size() < 2) return l;
        l.grupaRbr = dalje[0].toInt(&ok);
        if (!ok) {
            l.vrsta = LinijaUvoza::Vrsta::Grupa;
            l.greska = s("Redni broj grupe nije broj: ") + dalje[0];
            return l;
        }
        l.grupaNaziv = dalje[1];
        l.vrsta = LinijaUvoza::Vrsta::Grupa;
        return l;
    }
    if (dalje.size() < 4) return l;  // runs out of fields: skipped
    l.sifra = sifraBroja(sifra);
    l.staraSifra = dalje[0];
    l.naziv = dalje[1];
    qsizetype k = 2;
    // A price contains a dot, so a third field without one is the bar code and shifts the prices
    // by one. Fields A7, Sok, 860, 120.00, 1.05 give bar code 860 and k = 3; without 860 the
    // prices start at k = 2.
    if (!dalje[k].contains(QLatin1Char('.'))) {
        l.barKod = dalje[k++];
        if (dalje.size() < 5) return l;
    }
    l.vrsta = LinijaUvoza::Vrsta::Artikal;
    for (auto [polje, cilj] : {std::pair{k, &l.cena}, std::pair{k + 1, &l.cenaEur}}) {
        if (!CenaIzTeksta(dalje[polje], *cilj)) {
            l.greska = s("Cena nije broj: ") + dalje[polje];
            return l;
        }
        // Within what a price holds, not negative: the imports' common check.
        try {
            ProveraUvoza::Broj(0, s("cena"), *cilj, ProveraUvoza::Opseg::NeNegativan);
        } catch (const Greska&) {
            l.greska = s("Cena nije ispravna: ") + dalje[polje];
            return l;
        }
    }
    return l;
}

namespace {

int dodajGrupu(const LinijaUvoza& l) {
    clsGrp g;
    // A group with the same number is reused and keeps its own name, so importing a file twice
    // does not double the groups.
    g.NapuniListu({.redBr = l.grupaRbr});
    const RecordSet& rs = g.rsLista;
    if (rs.IsOpen() && rs.RecordCount() > 0) {
        // The list covers the firm's groups of any type and parent.
        RecordSet c = rs.Clone();
        for (c.MoveFirst(); !c.Eof(); c.MoveNext())
            if (c.value(s("Grp_Red_Br")).toInt() == l.grupaRbr) return c.value(s("Grp_Id")).toInt();
    }
    // The defaults come first, as they would overwrite the fields set below.
    g.PostaviInicijalneVrednosti();
    g.lngTrId = kTipUvoza;
    g.lngRbr = l.grupaRbr;
    g.strNaziv = l.grupaNaziv;
    return g.Dodaj();
}

}  // namespace

RezultatUvoza UveziIzTeksta(const QByteArray& sadrzaj) {
    RezultatUvoza r;
    const QStringList linije = Cp1250::dekodiraj(sadrzaj).split(QLatin1Char('\n'));
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        Transakcija t(db);
        QSet<QString> poznate;
        {
            RecordSet rs = Sql::upit(db,
                                     s("SELECT Rob_Stara_Sifra FROM Roba WHERE Kom_Id = :KomId "
                                       "AND Tr_Id IS NOT NULL"),
                                     {{s("KomId"), sesija().lngKomId}});
            for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
                poznate.insert(DajTekstPolja(rs.value(0)).trimmed());
        }
        // Carries over from line to line: an article joins the group of the nearest group line
        // above it, or 0 before the first.
        int grupa = 0;
        for (int i = 0; i < linije.size(); ++i) {
            // Set before the line is read, so that a failure leaves the number of the line that
            // caused it.
            r.linija = i + 1;
            const LinijaUvoza l = ProcitajLiniju(linije[i]);
            if (!l.greska.isEmpty()) throw std::runtime_error(l.greska.toStdString());
            if (l.vrsta == LinijaUvoza::Vrsta::Grupa) {
                grupa = dodajGrupu(l);
                if (grupa < 1) throw std::runtime_error("Grupa nije dodata");
                ++r.grupa;
            } else if (l.vrsta == LinijaUvoza::Vrsta::Artikal) {
                if (!l.staraSifra.isEmpty() && poznate.contains(l.staraSifra)) {
                    ++r.preskoceno;
                    continue;
                }
                clsRoba a;
                a.PostaviInicijalneVrednosti();
                a.lngGrupId = grupa;
                a.lngJmId = kJmUvoza;
                a.dblCena = l.cena;
                a.dblCenaEUR = l.cenaEur;
                a.lngPorId = kPorezUvoza;
                a.lngTrId = kTipUvoza;
                a.strSifra = l.sifra;
                a.strNaziv = l.naziv;
                a.strStaraSifra = l.staraSifra;
                a.strBarKod = l.barKod;
                if (a.Dodaj() < 1) throw std::runtime_error("Roba nije dodata");
                ++r.artikala;
            }
        }
        t.Potvrdi();
        r.linija = 0;
        r.uspeh = true;
    } catch (const std::exception& e) {
        r.greska = QString::fromStdString(e.what());
        r.uspeh = false;
    }
    return r;
}

RezultatUvoza UveziIzFajla(const QString& putanja) {
    QFile f(putanja);
    if (!f.open(QIODevice::ReadOnly)) {
        RezultatUvoza r;
        r.greska = s("Fajl ne postoji: ") + putanja;
        return r;
    }
    return UveziIzTeksta(f.readAll());
}

QString PorukaUvoza(const RezultatUvoza& r) {
    if (r.uspeh) return s("Gotovo");
    QString t =
        r.linija > 0 ? s("Gre{ka u redu ") + QString::number(r.linija) + s(": ") : s("Gre{ka: ");
    return t + r.greska + s(". Ni{ta nije preuzeto (pre gre{ke grupa: ") +
           QString::number(r.grupa) + s(", roba: ") + QString::number(r.artikala) + s(").");
}

// ---- Writes to the listed articles

bool Resifriraj(const QVector<int>& ids) {
    if (ids.isEmpty()) return true;
    QStringList sifre;
    sifre.reserve(ids.size());
    for (int i = 0; i < ids.size(); ++i) sifre << sifraBroja(i + 1);
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        Transakcija t(db);
        upisiListu(db, ids, sifre);
        // A new code that an article outside the list keeps would be a duplicate.
        RecordSet van = Sql::upit(
            db,
            s("SELECT MIN(t.Sifra) FROM Tmp_Lista_Robe t INNER JOIN Roba r ON r.Rob_Sifra = "
              "t.Sifra AND r.Kom_Id = :KomId WHERE r.Rob_Id NOT IN (SELECT Rob_Id FROM "
              "Tmp_Lista_Robe)"),
            {{s("KomId"), sesija().lngKomId}});
        // MIN returns one row even without a clash, then Null, which reads as empty text.
        // Otherwise it is the lowest code in the way.
        const QString sudar = DajTekstPolja(van.value(0));
        if (!sudar.isEmpty()) {
            t.Odbaci();
            modOpsti::PrikaziGresku(s("Re{ifriranje"),
                                    s("[ifru ") + sudar +
                                        s(" ve} ima roba koja nije na listi. Re{ifriranje nije "
                                          "izvr{eno."));
            return false;
        }
        // In two steps, so that no code is held twice on the way: the articles whose code
        // changes first lose it (the unique index allows any number of Nulls), then get the
        // new one; an article that keeps its code is not written.
        Sql::izvrsi(db, s("UPDATE Roba SET Rob_Sifra = NULL WHERE Rob_Id IN (SELECT t.Rob_Id "
                          "FROM Tmp_Lista_Robe t INNER JOIN Roba r ON r.Rob_Id = t.Rob_Id WHERE "
                          "r.Rob_Sifra <> t.Sifra)"));
        // Takes in the articles that had no code before as well: <> is not true for Null, so the
        // step above passes them over, and here they match IS NULL. Two articles that swap "00001"
        // and "00002" are both Null at this point.
        Sql::izvrsi(db, s("UPDATE Roba SET Rob_Sifra = (SELECT t.Sifra FROM Tmp_Lista_Robe t "
                          "WHERE t.Rob_Id = Roba.Rob_Id) WHERE Rob_Sifra IS NULL AND Rob_Id IN "
                          "(SELECT Rob_Id FROM Tmp_Lista_Robe)"));
        Sql::izvrsi(db, s("DELETE FROM Tmp_Lista_Robe"));
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("F_Rob_List"), QStringLiteral("Resifriranje"));
        return false;
    }
}

bool PovecajCene(const QVector<int>& ids, double p) {
    if (p == 0 || ids.isEmpty()) return true;
    return naListi(ids, {}, "PovecanjeCena", [p](const QSqlDatabase& db) {
        // p is a percentage and may be negative: 200 with 10 becomes 220, with -10 it becomes 180,
        // rounded to 5 decimals. A Null price stays Null.
        Sql::izvrsi(db,
                    s("UPDATE Roba SET Rob_Cena = ") +
                        Dijalekt::zaokruzi(Dijalekt::motor(db),
                                           s("Rob_Cena + Rob_Cena * CAST(:P AS DOUBLE PRECISION) "
                                             "/ 100"),
                                           5) +
                        s(" WHERE Rob_Id IN (SELECT Rob_Id FROM Tmp_Lista_Robe)"),
                    {{s("P"), p}});
    });
}

bool CeneIzEvra(const QVector<int>& ids, double kurs) {
    if (kurs == 0 || ids.isEmpty()) return true;
    return naListi(ids, {}, "CeneIzEvra", [kurs](const QSqlDatabase& db) {
        // Articles with no euro price, or one of 0, keep their present price. At a rate of 117, a
        // euro price of 2.5 gives 292.5.
        Sql::izvrsi(db,
                    s("UPDATE Roba SET Rob_Cena = Rob_Cena_Eur * CAST(:K AS DOUBLE PRECISION) "
                      "WHERE COALESCE(Rob_Cena_Eur, 0) > 0 AND Rob_Id IN (SELECT Rob_Id FROM "
                      "Tmp_Lista_Robe)"),
                    {{s("K"), kurs}});
    });
}

}  // namespace zorel::AlatiRobe
