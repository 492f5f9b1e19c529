#include "sales/prijemnice/clsZak.h"

#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "stock/dokumenti/clsDokument.h"

#include <QHash>

#include <exception>
#include <limits>
#include <optional>
#include "data/Greska.h"
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kNaslovZak = QStringLiteral("Prijemnica - komision");
const QString kNaslovSak = QStringLiteral("Stavke prijemnice");
const QString kOsvezavanje = QStringLiteral("Gre{ka pri osve`avanju.");

void aktivnostPri(const char* tabela, int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS().DodajKorisnickuAktivnost(QLatin1String(tabela), vrsta, sesija().lngKorId,
                                                   id, QString());
}

// The header with its location, warehouse, suppliers, invoice, contract and procurement kind,
// and the lines' value, VAT and selling value; `uslov` narrows the header rows (bound).
QString upitZaglavlja(const QString& uslovZaglavlja, const QString& uslovStavki) {
    return s("SELECT z.*, l.Zlg_Naziv, l.Zlg_Veleprodaja, l.Zlg_Prod_Cen, l.Zlg_Red_Br, "
             "m.Mag_NAZIV AS Mag_Naziv, pl.Pl_Sifra, pl.Pl_Stara_Sifra, pl.Pl_Naziv, "
             "fl.Fl_Prezime || ' ' || fl.Fl_Ime AS Fl_Naziv, COALESCE(pl.Pl_Naziv, '') || "
             "COALESCE(fl.Fl_Prezime, '') || ' ' || COALESCE(fl.Fl_Ime, '') AS Dobavljac, "
             "pr.Pl_Naziv AS Proizvodjac, ko.Fl_Prezime || ' ' || ko.Fl_Ime AS Komercijalista, "
             "r.Zur_Red_Br, CAST(r.Zur_Red_Br AS VARCHAR(12)) AS Br_Rac, r.Zur_Br_Dok, "
             "r.Zur_Proknjizeno_Fin, vn.Vn_Naziv, vn.Vn_Oznaka, u.Ugo_Br_Dok, u.Ugo_Naziv, "
             "COALESCE(t.Vrednost, 0) AS Vrednost, CASE WHEN z.Zup_PDV <> 0 THEN "
             "COALESCE(t.Porez, 0) ELSE 0 END AS Porez, CASE WHEN l.Zlg_Prod_Cen <> 0 THEN "
             "COALESCE(t.Prodajna, 0) ELSE 0 END AS Prodajna_Vrednost "
             "FROM Zu_Pri z INNER JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id "
             "LEFT JOIN Magacini m ON m.Mag_Id = z.Mag_Id "
             "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "
             "LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id "
             "LEFT JOIN Pravna_Lica pr ON pr.Pl_Id = z.Pl_Id_Proizvodjac "
             "LEFT JOIN Fizicka_Lica ko ON ko.Fl_Id = z.Fl_Id_Komercijalista "
             "LEFT JOIN Zu_Rac r ON r.Zur_Id = z.Zur_Id "
             "LEFT JOIN Ugovori u ON u.Ugo_Id = z.Ugo_Id "
             "LEFT JOIN Vrste_Nabavki vn ON vn.Vn_Id = z.Vn_Id "
             "LEFT JOIN (SELECT s.Zup_Id, SUM(s.Sup_Vrednost) AS Vrednost, "
             "SUM(s.Sup_Kolicina * s.Sup_Neto_Cen * COALESCE(p.Por_Stopa, 0) / 100) AS Porez, "
             "SUM(s.Sup_Kolicina * s.Sup_Prod_Cen) AS Prodajna FROM Su_Pri s LEFT JOIN Porezi "
             "p ON p.Por_Id = s.Por_Id WHERE ") +
           uslovStavki + s(" GROUP BY s.Zup_Id) t ON t.Zup_Id = z.Zup_Id WHERE ") + uslovZaglavlja;
}

// Whether the receipt is posted (a missing one is not).
bool proknjizenaPri(int zupId) {
    return modStandardneFunkcije::DajLogickoPolja(
        Sql::skalar(modBaza::cnBaza(), s("SELECT Zup_Proknjizeno FROM Zu_Pri WHERE Zup_Id = :Id"),
                    {{s("Id"), zupId}}));
}

// The receipt a line belongs to (0 when there is no such line), whether it is posted and the
// line's stored value, in one read.
struct PrijemnicaStavke {
    int zupId = 0;
    bool proknjizena = false;
    double vrednost = 0;
};
PrijemnicaStavke prijemnicaStavkeIKnjizenje(int supId) {
    const RecordSet rs =
        Sql::upit(modBaza::cnBaza(),
                  s("SELECT s.Zup_Id, z.Zup_Proknjizeno, s.Sup_Vrednost FROM Su_Pri s LEFT JOIN "
                    "Zu_Pri z ON z.Zup_Id = s.Zup_Id WHERE s.Sup_Id = :Id"),
                  {{s("Id"), supId}});
    if (rs.Eof()) return {};
    return {rs.value(0).toInt(), modStandardneFunkcije::DajLogickoPolja(rs.value(1)),
            modStandardneFunkcije::DajBrojPolja(rs.value(2))};
}

// Every written column of the header bound from the properties, with the stored value
// recomputed from the lines.
QString kolonePri(const Sql::Vezivanja& v, bool dodaj) {
    QString sql;
    for (const Sql::Vez& k : v) {
        if (!sql.isEmpty()) sql += s(", ");
        sql += dodaj ? k.ime : k.ime + s(" = :") + k.ime;
    }
    return sql;
}

// What the transaction in progress on cnBaza knows of a receipt's lines: the sum of their
// stored values, read by a full sum and then moved by each line change's difference, and the
// next line ordinal, so that a transaction of many line changes reads neither again. Every
// writer of Sup_Vrednost and Sup_Red_Br goes through clsSak or, for rows written otherwise,
// clsZak::ObnoviVrednost. A savepoint that undoes a change forgets the receipt; the next
// change reads again.
struct ZnanoOStavkama {
    std::optional<double> zbir;
    std::optional<int> sledeciRedBr;
};
struct ZnanoUTransakciji {
    quint64 transakcija = 0;
    QHash<int, ZnanoOStavkama> prijemnice;
};
ZnanoUTransakciji& znanoUTransakciji() {
    static ZnanoUTransakciji z;
    return z;
}

const ZnanoOStavkama* znano(int zupId) {
    const quint64 t = Transakcija::oznaka(modBaza::cnBaza());
    const ZnanoUTransakciji& z = znanoUTransakciji();
    if (t == 0 || z.transakcija != t) return nullptr;
    const auto it = z.prijemnice.constFind(zupId);
    return it == z.prijemnice.constEnd() ? nullptr : &*it;
}

// The receipt's entry to change; nullptr outside a transaction.
ZnanoOStavkama* zapamti(int zupId) {
    const QSqlDatabase db = modBaza::cnBaza();
    const quint64 t = Transakcija::oznaka(db);
    if (t == 0) return nullptr;
    ZnanoUTransakciji& z = znanoUTransakciji();
    if (z.transakcija != t) {
        z.transakcija = t;
        z.prijemnice.clear();
    }
    Transakcija::posleOdbacivanja(db, [t, zupId] {
        if (znanoUTransakciji().transakcija == t) znanoUTransakciji().prijemnice.remove(zupId);
    });
    return &z.prijemnice[zupId];
}

void zaboravi(int zupId) {
    if (znanoUTransakciji().transakcija == Transakcija::oznaka(modBaza::cnBaza()))
        znanoUTransakciji().prijemnice.remove(zupId);
}

void zapamtiZbir(int zupId, double zbir) {
    if (ZnanoOStavkama* z = zapamti(zupId)) z->zbir = zbir;
}

// A line of ordinal redBr written: the next ordinal stays known past it (the last one an int
// holds has none).
void zapisanRedBr(int zupId, int redBr) {
    const ZnanoOStavkama* z = znano(zupId);
    if (!z || !z->sledeciRedBr) return;
    if (redBr == std::numeric_limits<int>::max()) {
        zapamti(zupId)->sledeciRedBr.reset();
    } else if (redBr >= *z->sledeciRedBr) {
        zapamti(zupId)->sledeciRedBr = redBr + 1;
    }
}

// The next ordinal no longer known (a line's ordinal changed or a line went).
void zaboraviRedBr(int zupId) {
    if (znano(zupId)) zapamti(zupId)->sledeciRedBr.reset();
}

// The header's value: its lines' sum rounded to the cent.
double vrednost(double zbir) { return ZaokruziNaParno(zbir, 2); }

// The receipt's lines summed in full (and so known in the transaction).
double zbirIzStavki(int zupId) {
    const double zbir = modStandardneFunkcije::DajBrojPolja(
        Sql::skalar(modBaza::cnBaza(), s("SELECT SUM(Sup_Vrednost) FROM Su_Pri WHERE Zup_Id = :Id"),
                    {{s("Id"), zupId}}));
    zapamtiZbir(zupId, zbir);
    return zbir;
}

// A line of the receipt changed its stored value from `staro` to `novo` (0 for a line added or
// deleted): the header's value follows, by the difference when the sum is known, else summed
// in full. Written only when the cents change; not waited for (it goes with the next statement).
void promenaStavke(int zupId, double staro, double novo) {
    const ZnanoOStavkama* z = znano(zupId);
    if (!z || !z->zbir) return clsZak::ObnoviVrednost(zupId);
    if (novo == staro) return;
    const double pre = *z->zbir, posle = pre - staro + novo;
    zapamtiZbir(zupId, posle);
    if (vrednost(posle) == vrednost(pre)) return;
    Sql::posalji(modBaza::cnBaza(), s("UPDATE Zu_Pri SET Zup_Vrednost = :V WHERE Zup_Id = :Id"),
                 {{s("V"), vrednost(posle)}, {s("Id"), zupId}});
}

// An ordinal refused at save, said as the entry form's check says it; 0, so that the form
// stays open without a second message.
int odbijenRedniBrojPri() {
    modOpsti::PrikaziGresku(s("Prijemnica"), RedniBroj::PorukaDuplikata());
    return 0;
}

}  // namespace

RedniBroj::Opseg clsZak::OpsegRednogBroja(bool inostrana, const QDateTime& datum, int zupId) {
    // The series as the unique index reads it: any true value is foreign.
    return {.tabela = s("Zu_Pri"),
            .kolona = s("Zup_Red_Br"),
            .kolonaDatuma = s("Zup_Datum"),
            .godina = datum.isValid() ? datum.date().year() : 0,
            .kljuc = s("Zup_Id"),
            .id = zupId,
            .uslov = inostrana ? s("Zup_Inostrana <> 0") : s("Zup_Inostrana = 0")};
}

bool clsZak::PostaviInicijalneVrednosti(bool& inostrana) {
    try {
        using modStandardneFunkcije::Uslov;
        const int godina = Sat::danas().year();
        lngRedBr = modStandardneFunkcije::DajSledeciBroj(
            s("Zu_Pri"), s("Zup_Red_Br"),
            {Uslov{s("Zup_Inostrana"), inostrana ? -1 : 0}, Uslov{s("Zup_Datum"), godina, true}},
            true);
        lngZlgId = lngPlId = lngFlId = lngUgoId = -1;
        strBrdok = strNapomena = strPL = s("");
        datDatum = datDatumPrijema = QDateTime(Sat::danas(), QTime(0, 0));
        dblVrednost = dblProdajnaVrednost = dblRabat = dblZavTr = 0;
        blnKnj = false;
        lngKepoRedBr = lngRbrKalk = 0;
        blnInostrana = inostrana;
        lngPredlozeniRedBr = 0;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString clsZak::UpitJedne() { return upitZaglavlja(s("z.Zup_Id = :Id"), s("s.Zup_Id = :Id2")); }

bool clsZak::PostaviSvojstva(int zupId) {
    try {
        RecordSet rs =
            Sql::upit(modBaza::cnBaza(), UpitJedne(), {{s("Id"), zupId}, {s("Id2"), zupId}});
        if (rs.Eof()) return false;
        *static_cast<Prijemnica*>(this) = Prijemnica{};
        zapis::uZapis(*static_cast<Prijemnica*>(this), rs, kPrijemnica);
        lngPredlozeniRedBr = 0;  // a stored ordinal is no proposal
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void clsZak::NapuniListu(const UslovZak& u) {
    try {
        QString sql = s("z.Kom_Id = :Kom");
        Sql::Vezivanja v{{s("Kom"), sesija().lngKomId}};
        // After a normal sign-in the hidden location's receipts are not listed.
        if (sesija().blnPrisutan) {
            sql += s(" AND z.Zlg_Id <> :Nas");
            v.push_back({s("Nas"), sesija().lngZlgIdNasLager});
        }
        if (u.zlgId) {
            sql += s(" AND z.Zlg_Id = :Zlg");
            v.push_back({s("Zlg"), *u.zlgId});
        }
        if (u.plId) {
            sql += s(" AND z.Pl_Id = :PlU");
            v.push_back({s("PlU"), *u.plId});
        }
        if (u.flId) {
            sql += s(" AND z.Fl_Id = :FlU");
            v.push_back({s("FlU"), *u.flId});
        }
        if (u.inostrana) {
            sql += *u.inostrana ? s(" AND z.Zup_Inostrana <> 0") : s(" AND z.Zup_Inostrana = 0");
        }
        if (!u.zupIds.isEmpty()) {
            QStringList imena;
            for (int i = 0; i < u.zupIds.size(); ++i) {
                imena << s(":Id%1").arg(i);
                v.push_back({s("Id%1").arg(i), u.zupIds[i]});
            }
            sql += s(" AND z.Zup_Id IN (") + imena.join(s(", ")) + s(")");
        }
        if (u.trId) {
            sql +=
                s(" AND EXISTS (SELECT 1 FROM Su_Pri x JOIN Roba rb ON rb.Rob_Id = x.Rob_Id "
                  "WHERE x.Zup_Id = z.Zup_Id AND rb.Tr_Id = :Tr)");
            v.push_back({s("Tr"), *u.trId});
        }
        if (u.redBrOd) {
            sql += s(" AND z.Zup_Red_Br >= :RbOd");
            v.push_back({s("RbOd"), *u.redBrOd});
        }
        if (u.redBrDo) {
            sql += s(" AND z.Zup_Red_Br <= :RbDo");
            v.push_back({s("RbDo"), *u.redBrDo});
        }
        if (u.godina) {
            sql += s(" AND z.Zup_Datum >= :GodOd AND z.Zup_Datum < :GodDo");
            v.push_back({s("GodOd"), QDateTime(QDate(*u.godina, 1, 1), QTime(0, 0))});
            v.push_back({s("GodDo"), QDateTime(QDate(*u.godina + 1, 1, 1), QTime(0, 0))});
        }
        const auto m = Dijalekt::motor(modBaza::cnBaza());
        rsLista = Sql::upit(
            modBaza::cnBaza(),
            upitZaglavlja(sql, s("s.Zup_Id IN (SELECT Zup_Id FROM Zu_Pri WHERE Kom_Id = :Kom2)")) +
                s(" ORDER BY ") + Dijalekt::godina(m, s("z.Zup_Datum")) +
                s(", z.Zup_Red_Br, z.Zup_Id"),
            v << Sql::Vez{s("Kom2"), sesija().lngKomId});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovZak, kOsvezavanje);
    }
}

int clsZak::Dodaj() {
    if (lngZlgId <= 0) {
        modOpsti::PrikaziGresku(kNaslovZak, s("Lager je obavezan za unos!"));
        return 0;
    }
    try {
        Transakcija t;
        // Under the scope's lock: a proposal another workstation took meanwhile gives way to
        // the next free ordinal, a typed one that is taken is refused.
        const bool predlog = lngPredlozeniRedBr <= 0 || lngRedBr == lngPredlozeniRedBr;
        const std::optional<int> redBr =
            RedniBroj::UzmiIliOdbij(OpsegRednogBroja(blnInostrana, datDatum), lngRedBr, predlog);
        if (!redBr) {
            t.Potvrdi();  // nothing written
            return odbijenRedniBrojPri();
        }
        lngRedBr = *redBr;
        if (lngPredlozeniRedBr > 0) lngPredlozeniRedBr = lngRedBr;
        const Sql::Vezivanja v = dokument::vezivanja<Prijemnica>(*this, kPrijemnica, true);
        QStringList imena;
        for (const Sql::Vez& k : v) imena << s(":") + k.ime;
        // A new header has no lines: its value is 0 until they come.
        const int id = Sql::skalar(modBaza::cnBaza(),
                                   s("INSERT INTO Zu_Pri (Kom_Id, Zup_Vrednost, ") +
                                       kolonePri(v, true) + s(") VALUES (:Kom_Id, 0, ") +
                                       imena.join(s(", ")) + s(") RETURNING Zup_Id"),
                                   Sql::Vezivanja{{s("Kom_Id"), sesija().lngKomId}} + v)
                           .toInt();
        aktivnostPri("Zu_Pri", 1, id);
        t.Potvrdi();
        lngZupId = id;
        return id;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) return odbijenRedniBrojPri();
        return -1;
    }
}

bool clsZak::RedniBrojSlobodanZaIzmenu(int zupId) const {
    const RecordSet bio =
        Sql::upit(modBaza::cnBaza(),
                  s("SELECT Zup_Red_Br, Zup_Datum, Zup_Inostrana FROM Zu_Pri WHERE Zup_Id = :Id"),
                  {{s("Id"), zupId}});
    if (bio.Eof()) return true;  // the write finds no row and says so
    // An ordinal kept as it stands (a repeat an older database holds among them) stays; one
    // changed, or moved into another year, must be free there. The series never changes.
    const QDateTime datum = modStandardneFunkcije::DajDatumPolja(bio.value(s("Zup_Datum")));
    const auto godina = [](const QDateTime& d) { return d.isValid() ? d.date().year() : 0; };
    if (bio.value(s("Zup_Red_Br")).toInt() == lngRedBr && godina(datum) == godina(datDatum))
        return true;
    const bool ino = modStandardneFunkcije::DajLogickoPolja(bio.value(s("Zup_Inostrana")));
    return RedniBroj::UzmiIliOdbij(OpsegRednogBroja(ino, datDatum, zupId), lngRedBr, false)
        .has_value();
}

int clsZak::Izmeni(int zupId) {
    if (lngZlgId <= 0) {
        modOpsti::PrikaziGresku(kNaslovZak, s("Lager je obavezan za unos!"));
        return 0;
    }
    try {
        Transakcija t;
        if (!RedniBrojSlobodanZaIzmenu(zupId)) {
            t.Potvrdi();  // nothing written
            return odbijenRedniBrojPri();
        }
        const Sql::Vezivanja v = dokument::vezivanja<Prijemnica>(*this, kPrijemnica, false);
        const int n = Sql::izvrsi(modBaza::cnBaza(),
                                  s("UPDATE Zu_Pri SET ") + kolonePri(v, false) +
                                      s(", Zup_Vrednost = :ZupVr WHERE Zup_Id = :ZupIdKlj"),
                                  v + Sql::Vezivanja{{s("ZupVr"), vrednost(zbirIzStavki(zupId))},
                                                     {s("ZupIdKlj"), zupId}});
        if (n != 1) return -1;
        aktivnostPri("Zu_Pri", 2, zupId);
        t.Potvrdi();
        return zupId;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) return odbijenRedniBrojPri();
        return -1;
    }
}

bool clsZak::Brisi(int zupId) {
    try {
        Transakcija t;
        const QSqlDatabase db = modBaza::cnBaza();
        // The lines' serial-number changes go with them.
        const RecordSet stavke =
            Sql::upit(db, s("SELECT Sup_Id FROM Su_Pri WHERE Zup_Id = :Id"), {{s("Id"), zupId}});
        for (RecordSet rs = stavke; !rs.Eof(); rs.MoveNext())
            if (!clsSerijskiBrojevi().BrisiStavkePoDokumentu(s("PRI"), rs.value(0).toInt()))
                return false;
        Sql::izvrsi(db, s("DELETE FROM Su_Pri WHERE Zup_Id = :Id"), {{s("Id"), zupId}});
        Sql::izvrsi(db, s("DELETE FROM Zu_Pri WHERE Zup_Id = :Id"), {{s("Id"), zupId}});
        // A receipt added later in the transaction may take the id again.
        zaboravi(zupId);
        Sql::izvrsi(db, s("DELETE FROM Dnevnik WHERE Dnev_Dok = 'PRI' AND Dnev_Ident = :Id"),
                    {{s("Id"), zupId}});
        aktivnostPri("Zu_Pri", 3, zupId);
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void clsZak::ObnoviVrednost(int zupId) {
    Sql::izvrsi(modBaza::cnBaza(), s("UPDATE Zu_Pri SET Zup_Vrednost = :V WHERE Zup_Id = :Id"),
                {{s("V"), vrednost(zbirIzStavki(zupId))}, {s("Id"), zupId}});
}

// Lines.

bool clsSak::PostaviInicijalneVrednosti(int& zupId) {
    try {
        const ZnanoOStavkama* z = znano(zupId);
        if (z && z->sledeciRedBr) {
            lngRedBr = *z->sledeciRedBr;
        } else {
            lngRedBr = modStandardneFunkcije::DajSledeciBroj(s("Su_Pri"), s("Sup_Red_Br"),
                                                             {{s("Zup_Id"), zupId}}, true);
            if (ZnanoOStavkama* u = zapamti(zupId)) u->sledeciRedBr = lngRedBr;
        }
        dblKolicina = dblNetoCen = dblNabCen = 0;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

QString upitStavki(bool saTipom) {
    return s("SELECT s.*, r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_NAZIV AS Rob_Naziv, r.Tr_Id, ") +
           (saTipom ? s("tr.Tr_Oznaka, k.Knj_Popust, ") : QString()) +
           // The line's first serial number, sought by the line (not every receipt's grouped).
           s("j.Jm_Oznaka, p.Por_Stopa, (SELECT MIN(b.Sb_Broj) FROM Serijski_Brojevi_Promene sp "
             "JOIN Serijski_Brojevi b ON b.Sb_Id = sp.Sb_Id JOIN Dokument d ON d.Dok_Id = "
             "sp.Dok_Id WHERE d.Dok_Oznaka = 'PRI' AND sp.Sbp_Ident = s.Sup_Id AND b.Rob_Id = "
             "s.Rob_Id) AS Sb_Broj FROM Su_Pri s INNER JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT "
             "JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id ") +
           (saTipom ? s("LEFT JOIN Tipovi_Roba tr ON tr.Tr_Id = r.Tr_Id LEFT JOIN Knjige k ON "
                        "k.Knj_Id = s.Rob_Id ")
                    : QString()) +
           s("LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id ");
}

}  // namespace

bool clsSak::PostaviSvojstva(int supId) {
    try {
        RecordSet rs = Sql::upit(modBaza::cnBaza(), upitStavki(false) + s("WHERE s.Sup_Id = :Id"),
                                 {{s("Id"), supId}});
        if (rs.Eof()) return false;
        *static_cast<StavkaPrijemnice*>(this) = StavkaPrijemnice{};
        zapis::uZapis(*static_cast<StavkaPrijemnice*>(this), rs, kStavkaPrijemnice);
        poznata_ = {lngSakId, lngZupId, lngRedBr, dblVrednost};
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void clsSak::NapuniListu(int zupId) {
    try {
        rsLista =
            Sql::upit(modBaza::cnBaza(),
                      upitStavki(true) + s("WHERE s.Zup_Id = :Id ORDER BY s.Sup_Red_Br, s.Sup_Id"),
                      {{s("Id"), zupId}});
    } catch (const std::exception&) {
        rsLista = RecordSet();
        modOpsti::PrikaziGresku(kNaslovSak, kOsvezavanje);
    }
}

void clsSak::NapuniListuZaKalkulaciju(int zupId) {
    try {
        rsLista = Sql::upit(
            modBaza::cnBaza(),
            s("SELECT s.Sup_Id, s.Sup_Red_Br AS Red_Br, r.Rob_Sifra, r.Rob_Stara_Sifra, "
              "r.Rob_Sifra_Dob, r.Rob_NAZIV AS Rob_Naziv, r.Rob_Cena, j.Jm_Oznaka, s.Sup_Kolicina "
              "AS Kolicina, s.Sup_Nab_Cen AS Nab_Cen, s.Sup_Rabat AS Rabat, s.Sup_Zav_Tr AS "
              "Zav_Tr, s.Sup_Neto_Cen AS Neto_Cen, CASE WHEN l.Zlg_Prod_Cen <> 0 THEN "
              "s.Sup_Prod_Cen ELSE s.Sup_Neto_Cen END AS Prod_Cen, s.Sup_Kolicina * CASE WHEN "
              "l.Zlg_Prod_Cen <> 0 THEN s.Sup_Prod_Cen ELSE s.Sup_Neto_Cen END AS "
              "Sup_Prodajna_Vrednost, p.Por_Stopa, s.Sup_Odbija_PDV AS Odbija_PDV FROM Su_Pri s "
              "INNER JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Porezi p ON p.Por_Id = "
              "s.Por_Id LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id INNER JOIN Zu_Pri z ON "
              "z.Zup_Id = s.Zup_Id INNER JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id WHERE s.Zup_Id = "
              ":Id ORDER BY s.Sup_Red_Br, s.Sup_Id"),
            {{s("Id"), zupId}});
    } catch (const std::exception&) {
        rsLista = RecordSet();
        modOpsti::PrikaziGresku(kNaslovSak, kOsvezavanje);
    }
}

int clsSak::Dodaj(int& zupId) {
    const int bioZupId = lngZupId;
    const double bilaVrednost = dblVrednost;
    lngZupId = zupId;
    dblVrednost = ZaokruziNaParno(dblVrednost, 2);
    Transakcija t;
    const Sql::Vezivanja v = dokument::vezivanja<StavkaPrijemnice>(*this, kStavkaPrijemnice, true);
    QStringList imena;
    for (const Sql::Vez& k : v) imena << s(":") + k.ime;
    // The posted check in the same statement: no row goes into a posted receipt.
    const QVariant id =
        Sql::skalar(modBaza::cnBaza(),
                    s("INSERT INTO Su_Pri (Sup_Zav_Tr, ") + kolonePri(v, true) + s(") SELECT 0, ") +
                        imena.join(s(", ")) +
                        s(" WHERE NOT EXISTS (SELECT 1 FROM Zu_Pri WHERE Zup_Id = :ZupKnj AND "
                          "Zup_Proknjizeno <> 0) RETURNING Sup_Id"),
                    v + Sql::Vezivanja{{s("ZupKnj"), zupId}});
    if (id.isNull()) {
        t.Potvrdi();  // nothing written
        lngZupId = bioZupId;
        dblVrednost = bilaVrednost;
        return -1;
    }
    promenaStavke(zupId, 0, dblVrednost);
    zapisanRedBr(zupId, lngRedBr);
    aktivnostPri("Su_Pri", 1, id.toInt());
    t.Potvrdi();
    lngSakId = id.toInt();
    poznata_ = {lngSakId, zupId, lngRedBr, dblVrednost, Transakcija::oznaka(modBaza::cnBaza())};
    return lngSakId;
}

int clsSak::Izmeni(int supId) {
    const double zavTr = dblZavTr, netoCen = dblNetoCen, vrednost = dblVrednost;
    try {
        Transakcija t;
        // The rebate and the net price as the row reads them back.
        dblZavTr = 0;
        dblNetoCen = (100 - ZaokruziNaParno(dblRabat, 11)) * dblNabCen / 100;
        dblVrednost = ZaokruziNaParno(ZaokruziNaParno(dblNetoCen, 11) * dblKolicina, 2);
        const Sql::Vezivanja v =
            dokument::vezivanja<StavkaPrijemnice>(*this, kStavkaPrijemnice, false);
        const QString izmena = s("UPDATE Su_Pri SET Sup_Zav_Tr = 0, ") + kolonePri(v, false) +
                               s(" WHERE Sup_Id = :SupIdKlj");
        const Sql::Vezivanja kljuc = v + Sql::Vezivanja{{s("SupIdKlj"), supId}};
        // The line as this object added or loaded it is changed in one statement while it still
        // is so and its receipt is not posted; otherwise it is read first. One it added in this
        // very transaction is changed without waiting (on PostgreSQL): should it no longer be
        // so, the transaction fails.
        PrijemnicaStavke p;
        bool izmenjena = false;
        if (poznata_.supId > 0 && poznata_.supId == supId &&
            (lngZupId <= 0 || lngZupId == poznata_.zupId)) {
            const QString uslov =
                izmena + s(" AND Zup_Id = :ZupPoz AND Sup_Vrednost = :VrPoz AND NOT EXISTS "
                           "(SELECT 1 FROM Zu_Pri WHERE Zup_Id = :ZupKnj AND Zup_Proknjizeno "
                           "<> 0)");
            const Sql::Vezivanja vez = kljuc + Sql::Vezivanja{{s("ZupPoz"), poznata_.zupId},
                                                              {s("VrPoz"), poznata_.vrednost},
                                                              {s("ZupKnj"), poznata_.zupId}};
            const quint64 tr = Transakcija::oznaka(modBaza::cnBaza());
            izmenjena = tr == poznata_.dodataU
                            ? Sql::izmeniJedanRed(modBaza::cnBaza(), uslov, vez, kNaslovSak,
                                                  s("Stavka nije upisana."))
                            : Sql::izvrsi(modBaza::cnBaza(), uslov, vez) == 1;
        }
        if (izmenjena) {
            p = {poznata_.zupId, false, poznata_.vrednost};
            if (poznata_.redBr != lngRedBr) zaboraviRedBr(p.zupId);
        } else {
            // The receipt the row belongs to: no line of a posted receipt changes.
            p = prijemnicaStavkeIKnjizenje(supId);
            if (p.zupId <= 0 || p.proknjizena ||
                (lngZupId > 0 && lngZupId != p.zupId && proknjizenaPri(lngZupId))) {
                t.Potvrdi();  // nothing written
                dblZavTr = zavTr;
                dblNetoCen = netoCen;
                dblVrednost = vrednost;
                return -1;
            }
            Sql::izvrsi(modBaza::cnBaza(), izmena, kljuc);
            zaboraviRedBr(p.zupId);
        }
        poznata_ = {supId, p.zupId, lngRedBr, dblVrednost,
                    poznata_.supId == supId ? poznata_.dodataU : 0};
        promenaStavke(p.zupId, p.vrednost, dblVrednost);
        aktivnostPri("Su_Pri", 2, supId);
        if (sesija().blnSerijskiBrojevi ||
            sesija().strVrstaDelatnosti.compare(s("FARM"), Qt::CaseInsensitive) == 0) {
            clsSerijskiBrojevi sb;
            const int dokId = clsDokument().NadjiPoOznaci(s("PRI"));
            const int sbpId = sb.DajIdStavke(0, dokId, supId);
            if (sbpId > 0 && !sb.IzmeniStavku(sbpId, dokId, supId, dblKolicina, 0)) return -1;
        }
        t.Potvrdi();
        return supId;
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsSak::Brisi(int supId) {
    try {
        const PrijemnicaStavke p = prijemnicaStavkeIKnjizenje(supId);
        const int zupId = p.zupId;
        if (zupId <= 0 || p.proknjizena) return false;
        Transakcija t;
        Sql::izvrsi(modBaza::cnBaza(), s("DELETE FROM Su_Pri WHERE Sup_Id = :Id"),
                    {{s("Id"), supId}});
        promenaStavke(zupId, p.vrednost, 0);
        zaboraviRedBr(zupId);
        aktivnostPri("Su_Pri", 3, supId);
        if (!clsSerijskiBrojevi().BrisiStavkePoDokumentu(s("PRI"), supId)) return false;
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

double clsSak::SumirajVrednosti(int zupId) {
    return modStandardneFunkcije::DajSumu(s("Su_Pri"), s("Sup_Vrednost"), s("Zup_Id"), zupId);
}

void clsSak::DajPoslednjuCenuDobavljaca(int zupId, int plId, int robId) {
    rsCena = Sql::upit(
        modBaza::cnBaza(),
        s("SELECT s.Sup_Nab_Cen, s.Sup_Rabat, z.Zup_Datum FROM Su_Pri s INNER JOIN "
          "Zu_Pri z ON z.Zup_Id = s.Zup_Id WHERE s.Rob_Id = :Rob AND z.Pl_Id = :Pl "
          "AND z.Kom_Id = :Kom AND z.Zup_Id <> :Zup ORDER BY z.Zup_Datum DESC, "
          "s.Sup_Id DESC"),
        {{s("Rob"), robId}, {s("Pl"), plId}, {s("Kom"), sesija().lngKomId}, {s("Zup"), zupId}});
}

bool clsSak::PostaviSvojstvaZadnjegUlaza(int zlgId, int plId, int robId, int zupId) {
    try {
        const QVariant supId = Sql::skalar(
            modBaza::cnBaza(),
            s("SELECT s.Sup_Id FROM Su_Pri s INNER JOIN Zu_Pri z ON z.Zup_Id = s.Zup_Id WHERE "
              "s.Rob_Id = :Rob AND COALESCE(z.Pl_Id, 0) = :Pl AND z.Zlg_Id = :Zlg AND z.Zup_Id "
              "<> :Zup ORDER BY z.Zup_Datum DESC, s.Sup_Id DESC LIMIT 1"),
            {{s("Rob"), robId}, {s("Pl"), plId}, {s("Zlg"), zlgId}, {s("Zup"), zupId}});
        if (supId.isNull()) return PostaviInicijalneVrednosti(zupId);
        return PostaviSvojstva(supId.toInt());
    } catch (const std::exception&) {
        return false;
    }
}

double clsSak::KolikoJePrimljeno(int godina, int zlgId, int robId) {
    return modStandardneFunkcije::DajBrojPolja(Sql::skalar(
        modBaza::cnBaza(),
        s("SELECT SUM(s.Sup_Kolicina) AS Primljeno FROM Su_Pri s INNER JOIN Zu_Pri z ON "
          "z.Zup_Id = s.Zup_Id WHERE s.Rob_Id = :Rob AND (:Zlg1 <= 0 OR z.Zlg_Id = :Zlg2) AND "
          "z.Zup_Datum >= :Od AND z.Zup_Datum < :Do"),
        {{s("Rob"), robId},
         {s("Zlg1"), zlgId},
         {s("Zlg2"), zlgId},
         {s("Od"), QDateTime(QDate(godina, 1, 1), QTime(0, 0))},
         {s("Do"), QDateTime(QDate(godina + 1, 1, 1), QTime(0, 0))}}));
}

}  // namespace zorel
