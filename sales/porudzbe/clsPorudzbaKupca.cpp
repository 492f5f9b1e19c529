#include "sales/porudzbe/clsPorudzbaKupca.h"

#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Greska.h"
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

}  // namespace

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
