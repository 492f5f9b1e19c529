// The move of a fixed asset into a business unit's own database.
#include "assets/os/clsOS_BUS.h"
#include "assets/sifarnici/clsAmortizacioneGrupe.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/firme/clsKomitent.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/racunari/clsRacunari.h"
#include "data/Transakcija.h"
#include "ledger/konta/clsKonta.h"
#include "masterdata/klasifikacija/clsJM.h"
#include "masterdata/organizacija/clsOJ.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

#include <QHash>

namespace zorel {
namespace {

#define S QStringLiteral

using namespace modStandardneFunkcije;

QString tekstOS(const RecordSet& rs, const char* polje) {
    return DajTekstPolja(rs.value(QLatin1String(polje))).trimmed();
}
int idOS(const RecordSet& rs, const char* polje) {
    return int(DajBrojPolja0(rs.value(QLatin1String(polje))));
}
double brojOS(const RecordSet& rs, const char* polje) {
    return DajBrojPolja(rs.value(QLatin1String(polje)));
}

// The number a code begins with ("" and "A1": 0).
int brojSifre(const QString& sifra) {
    const QString t = sifra.trimmed();
    int n = 0;
    while (n < t.size() && t[n].isDigit()) ++n;
    return n == 0 ? 0 : t.left(n).toInt();
}

// A step that failed after its call reported why: the move is given up, nothing more shown.
struct NeuspehPrenosa {};

[[noreturn]] void neuspehPrenosa(const char*) { throw NeuspehPrenosa{}; }

}  // namespace

// What a series of moves has found: the business unit's connection string of each org unit in
// the main database, and the rows found or made in the unit's database by their keys (kept
// only once the asset that made them was committed).
struct clsOS_BUS::KesPrenosa {
    struct Odrediste {
        PrenosOS ishod = PrenosOS::Preneto;
        QString konString;
    };
    QHash<qint64, Odrediste> odredista;
    struct Jedinica {
        bool statusiProcitani = false;
        QHash<QString, int> statusi, grupe, konta, oj, jm;
        QHash<int, int> partneri;  // by the main database's Pl_Id
    };
    QString konString;  // the unit `jedinica` belongs to
    Jedinica jedinica;
};

namespace {

// The id of `kljuc` in `kes`, else what `nadji` gives (0 or less: none), remembered when found.
template <typename K, typename F>
int zapamceno(QHash<K, int>& kes, const K& kljuc, F&& nadji) {
    const auto i = kes.constFind(kljuc);
    if (i != kes.constEnd()) return i.value();
    const int id = nadji();
    if (id > 0) kes.insert(kljuc, id);
    return id;
}

// The account of that number in the unit's database, added there when missing.
int kontoUJedinici(QHash<QString, int>& konta, const QString& konto, const QString& naziv) {
    if (konto.isEmpty()) return 0;
    const int id = zapamceno(konta, konto, [&] {
        clsKonta k;
        const int n = k.DajId(konto, true);
        return n > 0 ? n : k.Dodaj(konto, naziv, QString(), false, false, false, true);
    });
    if (id <= 0) neuspehPrenosa("Konto");
    return id;
}

}  // namespace

clsOS_BUS::Odrediste clsOS_BUS::odredistePrenosa(int lngOjId, int lngPjId) {
    const qint64 kljuc = (qint64(lngOjId) << 32) | quint32(lngPjId);
    const auto i = kes_->odredista.constFind(kljuc);
    if (i != kes_->odredista.constEnd()) return {i->ishod, i->konString};
    KesPrenosa::Odrediste o;
    clsOJ oj;
    oj.Vidi(lngOjId);
    const QString sifraOJ = ImaTekuciSlog(oj.rsJedan) ? tekstOS(oj.rsJedan, "Oj_Sifra") : QString();
    clsPravnaLica_BUS pl;
    if (lngPjId == 0) lngPjId = pl.DajPjIdPoRednomBroju(PlIdAktivneFirme(), brojSifre(sifraOJ));
    if (lngPjId <= 0) {
        o.ishod = PrenosOS::NemaPJ;
    } else if (!pl.VidiPoslovnuJedinicu(lngPjId) || !ImaTekuciSlog(pl.rsPJJedna)) {
        o.ishod = PrenosOS::Greska;
    } else {
        const int redBrPJ = idOS(pl.rsPJJedna, "Pj_Red_Br");
        clsRacunari racunari;
        racunari.Izlistaj();
        for (RecordSet r = racunari.rsLista.Clone(); r.IsOpen() && !r.Eof(); r.MoveNext())
            if (idOS(r, "Pj_Red_Br") == redBrPJ) {
                o.konString = DajTekstPolja(r.value(S("Rac_ConnectionString")));
                break;
            }
        if (o.konString.isEmpty()) o.ishod = PrenosOS::Greska;
    }
    kes_->odredista.insert(kljuc, o);
    return {o.ishod, o.konString};
}

PrenosOS clsOS_BUS::PrenosOsnovnogSredstvaNaPoslovnuJedinicu(int lngOsId, int lngOjId,
                                                             int lngPjId) {
    // Outside a series the connection and what was found go with this call.
    struct Pusti {
        clsOS_BUS& os;
        ~Pusti() {
            if (os.serija_) return;
            os.vezaPrenosa_.reset();
            os.kes_.reset();
        }
    } pusti{*this};
    if (!kes_) kes_ = std::make_shared<KesPrenosa>();
    const Odrediste cilj = odredistePrenosa(lngOjId, lngPjId);
    if (cilj.ishod != PrenosOS::Preneto) return cilj.ishod;

    // The asset today in the org unit, from the main database. A supplier without tax number
    // is reported by its mapping now, before the unit's transaction, and left out.
    if (!Vidi(lngOsId, QDateTime(Sat::danas(), QTime()), lngOjId) || !ImaTekuciSlog(rsJedno))
        return PrenosOS::Greska;
    const RecordSet a = rsJedno.Clone();
    int plIzvor = idOS(a, "Pl_Id");
    clsPravnaLica_BUS pl;
    if (plIzvor > 0 && tekstOS(a, "Pl_PIB").isEmpty()) {
        pl.NadjiPlIdNaServeruZaPrenos(plIzvor);
        plIzvor = 0;
    }

    try {
        if (!vezaPrenosa_ || kes_->konString != cilj.konString) {
            vezaPrenosa_.reset();
            kes_->jedinica = {};
            vezaPrenosa_ = std::make_shared<modBaza::VezaPrenosa>(cilj.konString);
            kes_->konString = cilj.konString;
        }
        // What this asset finds or makes counts for the next ones once it is committed.
        KesPrenosa::Jedinica j = kes_->jedinica;
        Transakcija t(modBaza::cnPrenos());

        if (!j.statusiProcitani) {
            clsStatus_OS statusi;
            statusi.IzlistajNaUdaljenomServeru();
            if (!statusi.rsLista.IsOpen()) neuspehPrenosa("Statusi");
            for (RecordSet r = statusi.rsLista.Clone(); !r.Eof(); r.MoveNext())
                if (!j.statusi.contains(tekstOS(r, "Stos_Sifra")))
                    j.statusi.insert(tekstOS(r, "Stos_Sifra"), idOS(r, "Stos_Id"));
            j.statusiProcitani = true;
        }

        // Found or made there; below 0 when the search or the making failed.
        const int plId = plIzvor > 0
                             ? zapamceno(j.partneri, plIzvor,
                                         [&] { return pl.NadjiPlIdNaServeruZaPrenos(plIzvor); })
                             : 0;
        if (plId < 0) neuspehPrenosa("Dobavljac");

        int amgrId = 0;
        if (idOS(a, "Amgr_Id") > 0) {
            amgrId = zapamceno(j.grupe, tekstOS(a, "Amgr_Sifra"), [&] {
                clsAmortizacioneGrupe grupe;
                const int n = grupe.NadjiPoSifri(tekstOS(a, "Amgr_Sifra"), true);
                if (n >= 1) return n;
                grupe.Vidi(idOS(a, "Amgr_Id"));
                if (!ImaTekuciSlog(grupe.rsJedno)) neuspehPrenosa("Amortizaciona grupa");
                kontoUJedinici(j.konta, tekstOS(grupe.rsJedno, "Kon_Konto"),
                               tekstOS(grupe.rsJedno, "Kon_Naziv"));
                return grupe.Dodaj(idOS(grupe.rsJedno, "Va_Id"), 0, 0, tekstOS(a, "Amgr_Sifra"),
                                   tekstOS(a, "Amgr_Naziv"), brojOS(a, "Amgr_Stopa_Amortizacije"),
                                   true);
            });
            if (amgrId <= 0) neuspehPrenosa("Amortizaciona grupa");
        }

        const int ojId = zapamceno(j.oj, tekstOS(a, "Oj_Sifra"), [&] {
            return clsOJ().NadjiPoSifri(tekstOS(a, "Oj_Sifra"), true);
        });
        if (ojId <= 0) return PrenosOS::Greska;  // the guard rolls back what was made

        const int konId = kontoUJedinici(j.konta, tekstOS(a, "Kon_Konto"), tekstOS(a, "Kon_Naziv"));
        const int jmId = zapamceno(j.jm, tekstOS(a, "Jm_NAZIV"), [&] {
            return clsJM().NadjiPoNazivuUPoslovnojJedinici(tekstOS(a, "Jm_NAZIV"),
                                                           tekstOS(a, "Jm_Oznaka"));
        });
        if (jmId <= 0) neuspehPrenosa("Jedinica mere");
        const int postojeci = NadjiPoInventarnomBroju(tekstOS(a, "Os_Inventarni_Broj"), true);

        const int stosId = zapamceno(j.statusi, tekstOS(a, "Stos_Sifra"), [&] {
            clsStatus_OS glavni;
            glavni.Vidi(idOS(a, "Stos_Id_Trenutni"));
            if (!ImaTekuciSlog(glavni.rsJedno)) neuspehPrenosa("Status");
            const RecordSet& st = glavni.rsJedno;
            const auto da = [&st](const char* polje) {
                return DajLogickoPolja(st.value(QLatin1String(polje)));
            };
            return clsStatus_OS().Dodaj(tekstOS(st, "Stos_Sifra"), tekstOS(st, "Stos_Naziv"),
                                        da("Stos_Amortizacija"), da("Stos_Revalorizacija"),
                                        da("Stos_Aktivno"), da("Stos_Popis"), true);
        });
        if (stosId <= 0) neuspehPrenosa("Status");

        OsnovnoSredstvo z = zapis::izReda(a, kOsnovnoSredstvo);
        z.lngAmgrId = amgrId;
        z.lngStosId = stosId;
        z.lngKaosId = 0;
        z.lngOjId = ojId;
        z.lngKonId = konId;
        z.lngLosId = 0;
        z.lngJmId = jmId;
        z.lngFlId = 0;
        z.lngPlId = plId;
        z.lngKolicina = int(ZaokruziNaParno(brojOS(a, "Kolicina"), 0));
        z.dblNabavnaVrednost = brojOS(a, "Nabavna_Vrednost");
        z.dblTrenutnaVrednost = brojOS(a, "Trenutna_Vrednost");
        z.dblOtpisanaVrednost = brojOS(a, "Otpisana_Vrednost");
        const bool upisano = postojeci > 0
                                 ? Izmeni(postojeci, z, true)
                                 : Dodaj(z, DajLogickoPolja(a.value(S("Os_Do_5g"))), true) > 0;
        if (!upisano) neuspehPrenosa("Osnovno sredstvo");
        t.Potvrdi();
        kes_->jedinica = std::move(j);
        return PrenosOS::Preneto;
    } catch (const NeuspehPrenosa&) {
        return PrenosOS::Greska;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, S("BUS.Osnovna_Sredstva"),
                                S("PrenosOsnovnogSredstvaNaPoslovnuJedinicu"));
        return PrenosOS::Greska;
    }
}

#undef S

}  // namespace zorel
