#include "sales/porudzbe/clsPorudzbaKupca.h"

#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"

namespace zorel {
namespace {

const QString kIzvorPorudzbe = QStringLiteral("BUS.Porudzbenica");

// The call's result; an error is reported under the member's name and gives 0.
template <class F>
int prijavljeno(const char* clan, F&& f) {
    try {
        return f();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPorudzbe, QLatin1String(clan));
        return 0;
    }
}

template <class F>
bool uspelo(F&& f) {
    try {
        return f() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

// Whether a row of a table that names orders (when the table exists) names this one.
bool imenovana(const QSqlDatabase& db, int ziporId) {
    for (const char* tabela : {"Zi_Rac", "Zim_Rac", "Zi_Otp", "Rate"}) {
        const QString t = QLatin1String(tabela);
        if (!Sql::kolone(db, t).contains(s("Zipor_Id"), Qt::CaseInsensitive)) continue;
        if (Sql::skalar(db, s("SELECT COUNT(*) FROM ") + t + s(" WHERE Zipor_Id = :z"),
                        {{s("z"), ziporId}})
                .toInt() > 0)
            return true;
    }
    return false;
}

// A line's value without and with tax, after its rebate.
#define ZIPOR_OSNOVICA "s.Sipor_Kolicina * s.Sipor_Cena * (100 - COALESCE(s.Sipor_Rabat, 0)) / 100"

const char* const kListaPorudzbi =
    "SELECT z.*, pl.Pl_Naziv, mpl.MES_NAZIV || ' ' || pl.Pl_Adresa AS Pl_Adresa, "
    "fl.FL_PREZIME || ' ' || fl.FL_IME AS Fl_Naziv, mfl.MES_NAZIV || ' ' || fl.Fl_Adresa AS "
    "Fl_Adresa, fl.Fl_Telefon, fl.Fl_Mobilni, pr.FL_PREZIME || ' ' || pr.FL_IME AS Prodavac, "
    "(SELECT SUM(" ZIPOR_OSNOVICA
    ") FROM Si_Por s WHERE s.Zipor_Id = z.Zipor_Id) AS "
    "Vrednost_Bez_PDV, (SELECT SUM(" ZIPOR_OSNOVICA
    " * (100 + COALESCE(p.Por_Stopa, 0)) / 100) FROM Si_Por s LEFT JOIN Porezi p ON p.Por_Id = "
    "s.Por_Id WHERE s.Zipor_Id = z.Zipor_Id) AS Vrednost, CAST(NULL AS DOUBLE PRECISION) AS "
    "Placeno, CAST(NULL AS DOUBLE PRECISION) AS Placeno_EUR, 0 AS Broj_Rata, mi.MES_NAZIV AS "
    "Mesto_Istovara, vo.FL_PREZIME || ' ' || vo.FL_IME AS Vozac, pj.Pj_Red_Br, pj.Pj_Naziv, "
    "va.Val_Naziv, va.Val_Oznaka, zim.Zim_Red_Br FROM Zi_Por z LEFT JOIN Pravna_Lica pl ON "
    "pl.Pl_Id = z.Pl_Id LEFT JOIN Poslovne_Jedinice pj ON pj.Pj_Id = z.Pj_Id LEFT JOIN "
    "Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id LEFT JOIN Fizicka_Lica pr ON pr.Fl_Id = "
    "z.Fl_Id_Prodavac LEFT JOIN Mesta mpl ON mpl.Mes_Id = pl.Mes_Id LEFT JOIN Mesta mfl ON "
    "mfl.Mes_Id = fl.Mes_Id LEFT JOIN Mesta mi ON mi.Mes_Id = z.Mes_Id_Istovara LEFT JOIN "
    "Fizicka_Lica vo ON vo.Fl_Id = z.Fl_Id_Vozaca LEFT JOIN Valute va ON va.Val_Id = z.Val_Id "
    "LEFT JOIN Zim_Rac zim ON zim.Zipor_Id = z.Zipor_Id WHERE z.Kom_Id = :Kom";
#undef ZIPOR_OSNOVICA

}  // namespace

void clsPorudzbaKupca::Izlistaj(int robId, int plId) {
    QString sql = QLatin1String(kListaPorudzbi);
    Sql::Vezivanja v{{s("Kom"), sesija().lngKomId}};
    if (robId > 0) {
        sql +=
            s(" AND EXISTS (SELECT 1 FROM Si_Por s WHERE s.Zipor_Id = z.Zipor_Id AND s.Rob_Id "
              "= :Rob)");
        v.push_back({s("Rob"), robId});
    }
    if (plId > 0) {
        sql += s(" AND z.Pl_Id = :Pl");
        v.push_back({s("Pl"), plId});
    }
    rsZlista = RecordSet();
    try {
        rsZlista = Sql::upit(modBaza::cnBaza(), sql, v);
    } catch (const std::exception&) {
    }
}

bool clsPorudzbaKupca::Brisi(int ziporId) {
    bool obrisana = false;
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        const Sql::Vezivanja id{{s("z"), ziporId}};
        Transakcija t;
        if (!imenovana(db, ziporId)) {
            Sql::izvrsi(db, s("DELETE FROM Si_Por WHERE Zipor_Id = :z"), id);
            obrisana = Sql::izvrsi(db, s("DELETE FROM Zi_Por WHERE Zipor_Id = :z"), id) == 1;
        }
        if (obrisana) t.Potvrdi();
    } catch (const std::exception&) {
        obrisana = false;
    }
    if (!obrisana) modOpsti::PrikaziGresku(s("Porud`benica"), s("Neuspe{no brisanje"));
    return obrisana;
}

void clsPorudzbaKupca::PostaviInicijalneVrednosti(ZaglavljePorudzbe& z) {
    z = ZaglavljePorudzbe{};
    z.redBr = modStandardneFunkcije::DajSledeciBroj(s("Zi_Por"), s("Zipor_Red_Br"));
    z.brDok = modStandardneFunkcije::DajSledecuSifru(
        s("Zi_Por"), s("Zipor_Br_Dok"), {}, 7, QString(), modStandardneFunkcije::SufiksGodine());
    z.datum = z.valuta = QDateTime(Sat::danas(), QTime(0, 0));
}

int clsPorudzbaKupca::Dodaj(const ZaglavljePorudzbe& z, bool naPrenosu) {
    return prijavljeno("Dodaj", [&] {
        const ListaParametara l = dokument::parametri(z, kZipor, true) << parametri::firma();
        return naPrenosu ? DBAccess().RunSPReturnIntegerZaPrenos(s("s_Zi_Por_Dodaj"), l)
                         : DBAccess().RunSPReturnInteger(s("s_Zi_Por_Dodaj"), l);
    });
}

bool clsPorudzbaKupca::Izmeni(int ziporId, const ZaglavljePorudzbe& z) {
    return uspelo([&] {
        return DBAccess().RunSPReturnInt(
            s("s_Zi_Por_Izmeni"),
            dokument::parametriIzmene(z, kZipor, parametri::ceo(s("@ZiporId"), ziporId)));
    });
}

int clsPorudzbaKupca::DodajStavku(const StavkaPorudzbe& st) {
    return prijavljeno("Dodaj", [&] {
        return DBAccess().RunSPReturnInteger(s("s_Si_Por_Dodaj"),
                                             dokument::parametri(st, kSipor, true));
    });
}

int clsPorudzbaKupca::DodajStavkuNaServer(const StavkaPorudzbe& st) {
    return prijavljeno("DodajStavkuNaServer", [&] {
        return DBAccess().RunSPReturnIntegerZaPrenos(s("s_Si_Por_Dodaj"),
                                                     dokument::parametri(st, kSipor, true));
    });
}

bool clsPorudzbaKupca::IzmeniStavku(int siporId, const StavkaPorudzbe& st) {
    return uspelo([&] {
        return DBAccess().RunSPReturnInt(
            s("s_Si_Por_Izmeni"),
            dokument::parametriIzmene(st, kSipor, parametri::ceo(s("@SiporId"), siporId)));
    });
}

bool clsPorudzbaKupca::BrisiStavku(int siporId) {
    return uspelo([&] {
        return DBAccess().RunSPReturnInt(s("s_Si_Por_Brisi"),
                                         {parametri::ceo(s("@SiporId"), siporId)});
    });
}

int clsPorudzbaKupca::SledeciRedBrStavke(int ziporId) {
    return int(modStandardneFunkcije::DajBrojPolja(Sql::skalar(
               modBaza::cnBaza(), s("SELECT MAX(Sipor_Red_Br) FROM Si_Por WHERE Zipor_Id = :z"),
               {{s("z"), ziporId}}))) +
           1;
}

int clsPorudzbaKupca::SledeciRbrNaServeruZaPrenos(int godina) {
    return prijavljeno("SledeciRbrNaServeruZaPrenos", [&] {
        return DBAccess().RunSPReturnIntegerZaPrenos(
            s("s_Zi_Por_Sledeci_Red_Br"),
            {parametri::firma(), parametri::ceo(s("@Godina"), godina)});
    });
}

}  // namespace zorel
