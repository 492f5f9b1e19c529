/*
 * Copies documents and single table rows from the main database into a file reached through
 * conAccess. The document exports share one path: the header is checked, noviFajl either makes the
 * file from the template or leaves a question in strPitanje, the header and line rows follow with
 * the rows they refer to, and Zavrsi ends the file and gives the result. Access_IzveziTabelu and
 * Access_IsprazniBazu instead work on a file that UspostaviVezu opened before, and take their
 * tables from katalog_.
 */
#include "exchange/clsIzvoz.h"

#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "purchasing/ulazne/clsZur.h"
#include "sales/izlazne/clsZir.h"
#include "stock/interne/clsInternaPrijemnica.h"
#include "stock/interneotpremnice/clsInternaOtpremnica.h"

#include <QFileInfo>
#include "data/Tekst.h"

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;

// The query text has to name its parameter :Id, the one binding passed here. It reads the main
// database, not the export file.
RecordSet citaj(const char* sql, const QVariant& id) {
    return Sql::upit(modBaza::cnBaza(), s(sql), {{s("Id"), id}});
}

// Reads a number from the first row through a clone, so the caller's record set keeps its own
// position. A closed or empty set gives 0. It serves for ordinals as well as keys: Zup_Red_Br read
// this way becomes the number in a file name.
qint64 kljuc(const RecordSet& rs, const char* kolona) {
    if (!rs.IsOpen() || rs.RecordCount() == 0) return 0;
    RecordSet prvi = rs.Clone();
    prvi.MoveFirst();
    return qint64(DajBrojPolja(prvi.value(s(kolona))));
}

}  // namespace

void clsIzvoz::UspostaviVezu() { conAccess.Otvori(sesija().strAccessPath); }

void clsIzvoz::UspostaviVezu(const QString& fajl) { conAccess.Otvori(fajl); }

void clsIzvoz::Access_IzveziTabelu(const QString& strIme, int lngId) {
    // Starts empty in each call, so the rule of one write per row holds within a call; a later
    // call visits shared parents again and updates them.
    QSet<QString> poseceni;
    izveziRed(strIme, lngId, poseceni);
}

// Writes one row after the rows it depends on. If the catalogue gives Grp_Id as a reference to
// Grupe_Roba, exporting article 7 of group 3 writes group 3 first and then article 7, so the
// reference has its target by the time it is stored.
void clsIzvoz::izveziRed(const QString& tabela, qint64 id, QSet<QString>& poseceni) {
    const QString t = katalog_.Tabela(tabela);
    const QString kljucT = katalog_.Kljuc(t);
    if (poseceni.contains(t.toLower() + u':' + QString::number(id))) return;
    // Marked before the parents are visited, not after the write: with A 1 referring to B 2 and B
    // 2 back to A 1, the second visit to A 1 finds the mark and returns, where a later mark would
    // recurse without end. The lowered table name lets different spellings share one mark.
    poseceni.insert(t.toLower() + u':' + QString::number(id));
    const RecordSet red = Sql::upit(modBaza::cnBaza(),
                                    s("SELECT * FROM ") + Dijalekt::navedi(t) + s(" WHERE ") +
                                        Dijalekt::navedi(kljucT) + s(" = :Id"),
                                    {{s("Id"), id}});
    if (red.Eof()) return;
    for (const auto& [kolona, roditelj] : katalog_.Roditelji(t)) {
        const qint64 r = qint64(DajBrojPolja(red.value(kolona)));
        // A reference of zero or less counts as no parent.
        if (r > 0) izveziRed(roditelj, r, poseceni);
    }
    const QSqlDatabase f = conAccess.db();
    // The file's columns limit what is written: a column of this database that the file's table
    // lacks is skipped, and an empty list is taken as a missing table.
    const QStringList uFajlu = Sql::kolone(f, t);
    if (uFajlu.isEmpty()) throw Greska(s("Access"), s("Fajl nema tabelu ") + t + u'.');
    QStringList imena, mesta, izmene;
    Sql::Vezivanja v;
    for (const QString& k : katalog_.Kolone(t)) {
        if (!uFajlu.contains(k, Qt::CaseInsensitive)) continue;
        // Numbered by the bindings gathered so far, so the placeholders run k0, k1, k2 without
        // gaps even when columns are skipped, and no column name has to serve as a parameter name.
        const QString m = s("k") + QString::number(v.size());
        imena << Dijalekt::navedi(k);
        mesta << u':' + m;
        // The key belongs in the INSERT list but not in SET, because the UPDATE finds its row by
        // that key.
        if (k.compare(kljucT, Qt::CaseInsensitive) != 0)
            izmene << Dijalekt::navedi(k) + s(" = :") + m;
        v.push_back({m, red.value(k)});
    }
    const QString uslov = s(" WHERE ") + Dijalekt::navedi(kljucT) + s(" = :Id");
    const bool ima =
        Sql::skalar(f, s("SELECT COUNT(*) FROM ") + Dijalekt::navedi(t) + uslov, {{s("Id"), id}})
            .toLongLong() > 0;
    if (ima) {
        // When the key is the one column both tables share, an existing row has nothing to update,
        // and an UPDATE with an empty SET list would be invalid SQL.
        if (izmene.isEmpty()) return;
        v.push_back({s("Id"), id});
        Sql::izvrsi(
            f, s("UPDATE ") + Dijalekt::navedi(t) + s(" SET ") + izmene.join(s(", ")) + uslov, v);
    } else {
        Sql::izvrsi(f,
                    s("INSERT INTO ") + Dijalekt::navedi(t) + s(" (") + imena.join(s(", ")) +
                        s(") VALUES (") + mesta.join(s(", ")) + u')',
                    v);
    }
}

void clsIzvoz::Access_IsprazniBazu() {
    const QSqlDatabase f = conAccess.db();
    const QStringList uFajlu = f.tables();
    // Tables are emptied in the order katalog_ lists them, each one looked up in the file's list,
    // without regard to case, before its DELETE.
    for (const QString& t : katalog_.KorisnickeTabele()) {
        if (!uFajlu.contains(t, Qt::CaseInsensitive))
            throw Greska(s("Access"), s("Fajl nema tabelu ") + t + u'.');
        Sql::izvrsi(f, s("DELETE FROM ") + Dijalekt::navedi(t));
    }
}

QString clsIzvoz::noviFajl(const QString& prefiks, int redBr, const QString& naslov,
                           const QString& pitanje) {
    const QString fajl = access::FajlDokumenta(prefiks, redBr);
    // Cleared on each call, so that a question left by an earlier export on this object is not
    // taken for this one's. The callers test for the empty path before their first write, because
    // in that case no file has been opened for them.
    strNaslovPitanja.clear();
    strPitanje.clear();
    if (QFileInfo::exists(fajl) && !blnPrepisi) {
        strNaslovPitanja = naslov;
        strPitanje = pitanje;
        return QString();
    }
    conAccess.NoviIzSablona(fajl);
    return fajl;
}

// Makes no check for an earlier copy: it is called once per line, so an article on two lines goes
// to DodajRed twice, and its group too. An article this database lacks writes nothing, and a
// Grp_Id of 0 or less leaves the group out.
void clsIzvoz::upisiRobu(int robId) {
    const RecordSet roba = citaj("SELECT * FROM Roba WHERE Rob_Id = :Id", robId);
    if (roba.RecordCount() == 0) return;
    conAccess.DodajRed(roba, s("Roba"));
    const qint64 grp = kljuc(roba, "Grp_Id");
    if (grp <= 0) return;
    const RecordSet grupa = citaj("SELECT * FROM Grupe_Roba WHERE Grp_Id = :Id", grp);
    if (grupa.RecordCount() > 0) conAccess.DodajRed(grupa, s("Grupe_Roba"));
}

QString clsIzvoz::Access_IzveziIzlazniRacun(int lngZirId) {
    // The object serves to prove that the invoice exists and to give the ordinal for the file
    // name; the rows for the file are read from the tables, with all their columns.
    clsZir zir;
    if (!zir.PostaviSvojstva(lngZirId)) throw Greska(s("Access"), s("Izlazni ra~un ne postoji."));
    const QString fajl = noviFajl(
        s("Izlazni_Racun_"), zir.lngRedBr, s("Izlazni ra~un"),
        s("Fajl za ovaj izlazni ra~un ve} postoji. Ho}ete li da obri{ete postoje}i fajl?"));
    if (fajl.isEmpty()) return QString();

    conAccess.DodajRed(citaj("SELECT * FROM Zi_Rac WHERE Zir_Id = :Id", lngZirId), s("Zi_Rac"));
    const int komId = sesija().lngKomId;
    // Hands over the row's key along with the row, so that if the firm and the buyer are the same
    // legal person, Pravna_Lica gets that row once. A query that finds nothing passes key 0.
    const auto jednom = [this](const RecordSet& rs, const char* tabela, const char* k) {
        conAccess.UpisiRedAkoNema(rs, s(tabela), s(k), kljuc(rs, k));
    };
    // The issuing firm has to travel with the invoice: Access_UveziIzlazniRacun in clsUvoz reads
    // the Pl_Id of the first Komitenti row and makes that legal person the supplier of its
    // incoming invoice.
    jednom(citaj("SELECT * FROM Komitenti WHERE Kom_Id = :Id", komId), "Komitenti", "Kom_Id");
    jednom(citaj("SELECT p.* FROM Pravna_Lica p JOIN Komitenti k ON k.Pl_Id = p.Pl_Id "
                 "WHERE k.Kom_Id = :Id",
                 komId),
           "Pravna_Lica", "Pl_Id");
    jednom(citaj("SELECT p.* FROM Pravna_Lica p JOIN Zi_Rac z ON z.Pl_Id = p.Pl_Id "
                 "WHERE z.Zir_Id = :Id",
                 lngZirId),
           "Pravna_Lica", "Pl_Id");
    // Place and country are reached through Zi_Rac, so they are the buyer's, not the firm's.
    jednom(citaj("SELECT m.* FROM Mesta m JOIN Pravna_Lica p ON p.Mes_Id = m.Mes_Id "
                 "JOIN Zi_Rac z ON z.Pl_Id = p.Pl_Id WHERE z.Zir_Id = :Id",
                 lngZirId),
           "Mesta", "Mes_Id");
    jednom(citaj("SELECT d.* FROM Drzave d JOIN Mesta m ON m.Drz_Id = d.Drz_Id "
                 "JOIN Pravna_Lica p ON p.Mes_Id = m.Mes_Id JOIN Zi_Rac z ON z.Pl_Id = p.Pl_Id "
                 "WHERE z.Zir_Id = :Id",
                 lngZirId),
           "Drzave", "Drz_Id");

    RecordSet linije =
        citaj("SELECT * FROM Si_Rac WHERE Zir_Id = :Id ORDER BY Sir_Red_Br, Sir_Id", lngZirId);
    // The line's references are read from the current row of linije, so they are written before
    // the cursor moves on.
    for (linije.MoveFirst(); !linije.Eof(); linije.MoveNext()) {
        conAccess.DodajRed(linije, s("Si_Rac"));
        const int robId = int(DajBrojPolja(linije.value(s("Rob_Id"))));
        const int sirId = int(DajBrojPolja(linije.value(s("Sir_Id"))));
        upisiRobu(robId);
        upisiProizvodjacaIKnjigu(robId);
        // Asked for separately because upisiProizvodjacaIKnjigu brings countries through the
        // places of the producer and the publisher, while this one hangs directly on the article.
        jednom(citaj("SELECT d.* FROM Drzave d JOIN Roba r ON r.Drz_Id_Porekla = d.Drz_Id "
                     "WHERE r.Rob_Id = :Id",
                     robId),
               "Drzave", "Drz_Id");
        jednom(citaj("SELECT j.* FROM Jedinice_Mere j JOIN Roba r ON r.Jm_Id = j.Jm_Id "
                     "WHERE r.Rob_Id = :Id",
                     robId),
               "Jedinice_Mere", "Jm_Id");
        // One text serves two tables: %1 becomes b.* for the serial number and p.* for its
        // movement. Sbp_Ident holds a line id that does not tell the kind of document, hence the
        // test for 'IR'; without it a line of another kind with the same id could match.
        const char* serijski =
            "SELECT %1 FROM Serijski_Brojevi b JOIN Serijski_Brojevi_Promene p ON p.Sb_Id = "
            "b.Sb_Id JOIN Dokument d ON d.Dok_Id = p.Dok_Id WHERE p.Sbp_Ident = :Id AND "
            "d.Dok_Oznaka = 'IR' ORDER BY p.Sbp_Id";
        jednom(Sql::upit(modBaza::cnBaza(), s(serijski).arg(s("b.*")), {{s("Id"), sirId}}),
               "Serijski_Brojevi", "Sb_Id");
        jednom(Sql::upit(modBaza::cnBaza(), s(serijski).arg(s("p.*")), {{s("Id"), sirId}}),
               "Serijski_Brojevi_Promene", "Sbp_Id");
    }
    return conAccess.Zavrsi();
}

// Follows the same order as the outgoing invoice, but takes the partner from upisiPartnera and
// leaves out units, countries of origin and serial numbers.
QString clsIzvoz::Access_IzveziUlazniRacun(int lngZurId) {
    clsZur zur;
    if (!zur.PostaviSvojstva(lngZurId)) throw Greska(s("Access"), s("Ulazni ra~un ne postoji."));
    const QString fajl =
        noviFajl(s("Ulazni_Racun_"), zur.lngRedBr, s("Ulazni ra~un"),
                 s("Fajl za ovaj ulazni ra~un ve} postoji. Ho}ete li da obri{ete postoje}i fajl?"));
    if (fajl.isEmpty()) return QString();
    conAccess.DodajRed(citaj("SELECT * FROM Zu_Rac WHERE Zur_Id = :Id", lngZurId), s("Zu_Rac"));
    upisiPartnera(s("Zu_Rac"), s("Zur_Id"), lngZurId);
    RecordSet stavke =
        citaj("SELECT * FROM Su_Rac WHERE Zur_Id = :Id ORDER BY Sur_Red_Br, Sur_Id", lngZurId);
    for (stavke.MoveFirst(); !stavke.Eof(); stavke.MoveNext()) {
        conAccess.DodajRed(stavke, s("Su_Rac"));
        const int robId = int(DajBrojPolja(stavke.value(s("Rob_Id"))));
        upisiRobu(robId);
        upisiProizvodjacaIKnjigu(robId);
    }
    return conAccess.Zavrsi();
}

// The place and country queries share the tail uz, which relies on the alias m being named before
// it. For Zu_Rac and Zur_Id the place query ends in JOIN Zu_Rac z ON z.Pl_Id = p.Pl_Id WHERE
// z.Zur_Id = :Id. A header without a natural person finds no Fizicka_Lica row.
void clsIzvoz::upisiPartnera(const QString& zaglavlje, const QString& kljucZaglavlja, int id) {
    const auto jednom = [&](const QString& sql, const char* tabela, const char* k) {
        const RecordSet rs = Sql::upit(modBaza::cnBaza(), sql, {{s("Id"), id}});
        conAccess.UpisiRedAkoNema(rs, s(tabela), s(k), kljuc(rs, k));
    };
    // The names are the callers' own tables, never outside input.
    const QString uz = s(" JOIN Pravna_Lica p ON p.Mes_Id = m.Mes_Id JOIN ") + zaglavlje +
                       s(" z ON z.Pl_Id = p.Pl_Id WHERE z.") + kljucZaglavlja + s(" = :Id");
    jednom(s("SELECT p.* FROM Pravna_Lica p JOIN ") + zaglavlje +
               s(" z ON z.Pl_Id = p.Pl_Id WHERE z.") + kljucZaglavlja + s(" = :Id"),
           "Pravna_Lica", "Pl_Id");
    // A natural-person partner goes with the document as well.
    jednom(s("SELECT f.* FROM Fizicka_Lica f JOIN ") + zaglavlje +
               s(" z ON z.Fl_Id = f.Fl_Id WHERE z.") + kljucZaglavlja + s(" = :Id"),
           "Fizicka_Lica", "Fl_Id");
    jednom(s("SELECT m.* FROM Mesta m") + uz, "Mesta", "Mes_Id");
    jednom(s("SELECT d.* FROM Drzave d JOIN Mesta m ON m.Drz_Id = d.Drz_Id") + uz, "Drzave",
           "Drz_Id");
}

QString clsIzvoz::Access_IzveziPovratnicuDobavljacu(int lngZupId) {
    // One read does three jobs: it proves the return exists, gives the ordinal for the file name
    // and is itself the header row written below.
    const RecordSet z = citaj("SELECT * FROM Zu_Pov WHERE Zup_Id = :Id", lngZupId);
    if (z.RecordCount() == 0) throw Greska(s("Access"), s("Povratnica ne postoji."));
    const QString fajl = noviFajl(
        s("Povratnica_Dobavljacu_"), int(kljuc(z, "Zup_Red_Br")), s("Povratnica_Dobavljacu"),
        s("Fajl za ovu povratnicu ve} postoji. Ho}ete li da obri{ete postoje}i fajl?"));
    if (fajl.isEmpty()) return QString();
    conAccess.DodajRed(z, s("Zu_Pov"));
    upisiPartnera(s("Zu_Pov"), s("Zup_Id"), lngZupId);
    RecordSet stavke =
        citaj("SELECT * FROM Su_Pov WHERE Zup_Id = :Id ORDER BY Sup_Red_Br, Sup_Id", lngZupId);
    for (stavke.MoveFirst(); !stavke.Eof(); stavke.MoveNext()) {
        conAccess.DodajRed(stavke, s("Su_Pov"));
        upisiRobu(int(DajBrojPolja(stavke.value(s("Rob_Id")))));
    }
    return conAccess.Zavrsi();
}

// An internal document's file: its header row, its line rows in their order, and each line's
// article, group and unit once. The tables and columns are this class's own.
struct clsIzvoz::InterniDokument {
    // These names go into the SQL as they stand, and both callers fill the fields by position, so
    // the order here has to match their lists. The key column must have the same name in the
    // header table and in the line table, since one WHERE text serves both.
    const char *zaglavlje, *kljuc, *redBr, *stavke, *redBrStavke, *kljucStavke;
    const char *prefiks, *naslov, *pitanje, *nema;
};

// The loaded header serves for the existence check and the ordinal. The row for the file is read
// again with SELECT *, so it has the table's own columns whatever the passed record set holds.
QString clsIzvoz::interniDokument(int id, const RecordSet& zaglavlje, const InterniDokument& v) {
    if (!zaglavlje.IsOpen() || zaglavlje.Eof()) throw Greska(s("Access"), s(v.nema));
    const QString fajl =
        noviFajl(s(v.prefiks), int(kljuc(zaglavlje, v.redBr)), s(v.naslov), s(v.pitanje));
    if (fajl.isEmpty()) return QString();
    const QString z = QLatin1String(v.zaglavlje), k = QLatin1String(v.kljuc);
    conAccess.DodajRed(
        Sql::upit(modBaza::cnBaza(), s("SELECT * FROM ") + z + s(" WHERE ") + k + s(" = :Id"),
                  {{s("Id"), id}}),
        z);
    RecordSet stavke = Sql::upit(modBaza::cnBaza(),
                                 s("SELECT * FROM ") + QLatin1String(v.stavke) + s(" WHERE ") + k +
                                     s(" = :Id ORDER BY ") + QLatin1String(v.redBrStavke) +
                                     s(", ") + QLatin1String(v.kljucStavke),
                                 {{s("Id"), id}});
    // Each line with its article and group, each unit once.
    for (stavke.MoveFirst(); !stavke.Eof(); stavke.MoveNext()) {
        conAccess.DodajRed(stavke, QLatin1String(v.stavke));
        const int robId = int(DajBrojPolja(stavke.value(s("Rob_Id"))));
        upisiRobu(robId);
        upisiJedinicu(robId);
    }
    return conAccess.Zavrsi();
}

// Writes the tables Access_UveziPrijemnicu in clsUvoz requires, Zu_Pri, Su_Pri and Roba, so a
// column renamed on one side has to follow on the other.
QString clsIzvoz::Access_IzveziPrijemnicu(int lngZupId) {
    const RecordSet z = citaj("SELECT * FROM Zu_Pri WHERE Zup_Id = :Id", lngZupId);
    if (z.RecordCount() == 0) throw Greska(s("Access"), s("Prijemnica ne postoji."));
    const QString fajl =
        noviFajl(s("Prijemnica_"), int(kljuc(z, "Zup_Red_Br")), s("Prijemnica"),
                 s("Fajl za ovu prijemnicu ve} postoji. Ho}ete li da obri{ete postoje}i fajl?"));
    if (fajl.isEmpty()) return QString();
    conAccess.DodajRed(z, s("Zu_Pri"));
    upisiPartnera(s("Zu_Pri"), s("Zup_Id"), lngZupId);
    RecordSet stavke =
        citaj("SELECT * FROM Su_Pri WHERE Zup_Id = :Id ORDER BY Sup_Red_Br, Sup_Id", lngZupId);
    for (stavke.MoveFirst(); !stavke.Eof(); stavke.MoveNext()) {
        conAccess.DodajRed(stavke, s("Su_Pri"));
        const int robId = int(DajBrojPolja(stavke.value(s("Rob_Id"))));
        upisiRobu(robId);
        upisiProizvodjacaIKnjigu(robId);
    }
    return conAccess.Zavrsi();
}

// A book has the id of its article: Knj_Id is compared with robId. For an article without a Knjige
// row the book and publisher queries come back empty, and the producer's rows remain.
void clsIzvoz::upisiProizvodjacaIKnjigu(int robId) {
    const auto jednom = [this, robId](const QByteArray& sql, const char* tabela, const char* k) {
        const RecordSet rs = citaj(sql.constData(), robId);
        conAccess.UpisiRedAkoNema(rs, s(tabela), s(k), kljuc(rs, k));
    };
    // Both tails refer to Pravna_Lica as p and end in their own WHERE, so a head put before them
    // has to define p and must not have a WHERE of its own.
    const char* proizvodjac = " JOIN Roba r ON r.Pl_Id_Proizvodjac = p.Pl_Id WHERE r.Rob_Id = :Id";
    const char* izdavac = " JOIN Knjige k ON k.Pl_Id_Izdavac = p.Pl_Id WHERE k.Knj_Id = :Id";
    const auto sql = [](const char* pocetak, const char* uz) {
        QByteArray upit(pocetak);
        return upit.append(uz);
    };
    jednom(sql("SELECT p.* FROM Pravna_Lica p", proizvodjac), "Pravna_Lica", "Pl_Id");
    jednom("SELECT * FROM Knjige WHERE Knj_Id = :Id", "Knjige", "Knj_Id");
    jednom("SELECT j.* FROM Jezici j JOIN Knjige k ON k.Jz_Id = j.Jz_Id WHERE k.Knj_Id = :Id",
           "Jezici", "Jz_Id");
    jednom(
        "SELECT p.* FROM Knjizevna_Pisma p JOIN Knjige k ON k.Kpis_Id = p.Kpis_Id "
        "WHERE k.Knj_Id = :Id",
        "Knjizevna_Pisma", "Kpis_Id");
    jednom("SELECT o.* FROM Oprema o JOIN Knjige k ON k.Opr_Id = o.Opr_Id WHERE k.Knj_Id = :Id",
           "Oprema", "Opr_Id");
    jednom(sql("SELECT p.* FROM Pravna_Lica p", izdavac), "Pravna_Lica", "Pl_Id");
    const char* mesto = "SELECT m.* FROM Mesta m JOIN Pravna_Lica p ON p.Mes_Id = m.Mes_Id";
    jednom(sql(mesto, izdavac), "Mesta", "Mes_Id");
    jednom(sql(mesto, proizvodjac), "Mesta", "Mes_Id");
    const char* drzava =
        "SELECT d.* FROM Drzave d JOIN Mesta m ON m.Drz_Id = d.Drz_Id JOIN Pravna_Lica p ON "
        "p.Mes_Id = m.Mes_Id";
    jednom(sql(drzava, izdavac), "Drzave", "Drz_Id");
    jednom(sql(drzava, proizvodjac), "Drzave", "Drz_Id");
}

QString clsIzvoz::Access_IzveziInternuPrijemnicu(int lngZipId) {
    clsInternaPrijemnica cls;
    // Loads rsZJedno; when that set is closed or has no row, interniDokument reports that the
    // document does not exist.
    cls.Vidi(lngZipId);
    return interniDokument(
        lngZipId, cls.rsZJedno,
        {"Zint_Pri", "Zip_Id", "Zip_Red_Br", "Sint_Pri", "Sip_Red_Br", "Sip_Id",
         "Interna_Prijemnica_", "Interna_Prijemnica",
         "Fajl za ovu internu prijemnicu ve} postoji. Ho}ete li da obri{ete postoje}i fajl?",
         "Interna prijemnica ne postoji."});
}

QString clsIzvoz::Access_IzveziInternuOtpremnicu(int lngZioId) {
    clsInternaOtpremnica cls;
    cls.Vidi(lngZioId);
    return interniDokument(
        lngZioId, cls.rsZJedno,
        {"Zint_Otp", "Zio_Id", "Zio_Red_Br", "Sint_Otp", "Sio_Red_Br", "Sio_Id",
         "Interna_Otpremnica_", "Interna_Otpremnica",
         "Fajl za ovu internu otpremnicu ve} postoji. Ho}ete li da obri{ete postoje}i fajl?",
         "Interna otpremnica ne postoji."});
}

void clsIzvoz::upisiJedinicu(int robId) {
    const RecordSet jm = citaj(
        "SELECT j.* FROM Jedinice_Mere j JOIN Roba r ON r.Jm_Id = j.Jm_Id WHERE r.Rob_Id = :Id",
        robId);
    conAccess.UpisiRedAkoNema(jm, s("Jedinice_Mere"), s("Jm_Id"), kljuc(jm, "Jm_Id"));
}

QString clsIzvoz::Access_IzveziPrenosnicu(int lngZprenId) { return prenosnica(lngZprenId, false); }

QString clsIzvoz::Access_IzveziPrenosnicuZaKnjizare(int lngZprenId) {
    return prenosnica(lngZprenId, true);
}

// The flag changes what the lines bring, while the header, the file name and the question are the
// same for both kinds. Exporting transfer 12 for a bookshop after its plain export therefore meets
// the existing file and asks, unless blnPrepisi is set.
QString clsIzvoz::prenosnica(int lngZprenId, bool knjige) {
    const RecordSet z = citaj("SELECT * FROM Zag_Pren WHERE Zpren_Id = :Id", lngZprenId);
    if (z.RecordCount() == 0) throw Greska(s("Access"), s("Prenosnica ne postoji."));
    const QString fajl =
        noviFajl(s("Prenosnica_"), int(DajBrojPolja(z.value(s("Zpren_Red_Br")))), s("Prenosnica"),
                 s("Fajl za ovu prenosnicu ve} postoji. Ho}ete li da obri{ete postoje}i fajl?"));
    if (fajl.isEmpty()) return QString();
    conAccess.DodajRed(z, s("Zag_Pren"));
    const auto jednom = [this](const RecordSet& rs, const char* tabela, const char* k) {
        conAccess.UpisiRedAkoNema(rs, s(tabela), s(k), kljuc(rs, k));
    };
    RecordSet stavke = citaj(
        "SELECT * FROM Stv_Pren WHERE Zpren_Id = :Id ORDER BY Spren_Red_Br, Spren_Id", lngZprenId);
    for (stavke.MoveFirst(); !stavke.Eof(); stavke.MoveNext()) {
        const int robId = int(DajBrojPolja(stavke.value(s("Rob_Id"))));
        if (!knjige) {
            // A line without its wholesale selling price, its article and group with it.
            conAccess.DodajRed(stavke, s("Stv_Pren"), {s("Spren_Prod_Cena_VP")});
            upisiRobu(robId);
            upisiJedinicu(robId);
            continue;
        }
        // The line with its wholesale selling price, its article (one row per line), the
        // group once, then the producer, the book with its code lists and publisher, and the
        // places and countries of publisher and producer, each once.
        conAccess.DodajRed(stavke, s("Stv_Pren"));
        conAccess.DodajRed(citaj("SELECT * FROM Roba WHERE Rob_Id = :Id", robId), s("Roba"));
        jednom(citaj("SELECT g.* FROM Grupe_Roba g JOIN Roba r ON r.Grp_Id = g.Grp_Id "
                     "WHERE r.Rob_Id = :Id",
                     robId),
               "Grupe_Roba", "Grp_Id");
        // The unit too, for an import whose unit ids differ.
        upisiJedinicu(robId);
        upisiProizvodjacaIKnjigu(robId);
    }
    return conAccess.Zavrsi();
}

}  // namespace zorel
