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

// Where the assets of an org unit go: the business unit's connection string found through the
// main database.
struct Odrediste {
    PrenosOS ishod = PrenosOS::Preneto;
    QString konString;
};
// The rows found or made in a unit's database by their keys.
struct Jedinica {
    bool statusiProcitani = false;
    QHash<QString, int> statusi, grupe, konta, oj, jm;
    QHash<int, int> partneri;  // by the main database's Pl_Id
};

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

// The unit's connection string for the org unit (NemaPJ or Greska: none).
Odrediste odredistePrenosa(QHash<qint64, Odrediste>& odredista, int lngOjId, int lngPjId) {
    const qint64 kljuc = (qint64(lngOjId) << 32) | quint32(lngPjId);
    const auto i = odredista.constFind(kljuc);
    if (i != odredista.constEnd()) return *i;
    Odrediste o;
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
    odredista.insert(kljuc, o);
    return o;
}

// An asset read from the main database, to be written into its unit's.
struct Priprema {
    int indeks;
    QString konString;
    RecordSet a;  // the asset today in its org unit
    int plIzvor;  // its supplier in the main database; 0 without tax number
};

// Writes one asset into the unit's database on cnPrenos, finding or making there what it
// names (remembered in `j`); NeuspehPrenosa or a Greska when a step fails.
void upisiSredstvo(clsOS_BUS& os, const Priprema& p, Jedinica& j) {
    const RecordSet& a = p.a;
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
    clsPravnaLica_BUS pl;
    const int plId = p.plIzvor > 0
                         ? zapamceno(j.partneri, p.plIzvor,
                                     [&] { return pl.NadjiPlIdNaServeruZaPrenos(p.plIzvor); })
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

    const int ojId = zapamceno(j.oj, tekstOS(a, "Oj_Sifra"),
                               [&] { return clsOJ().NadjiPoSifri(tekstOS(a, "Oj_Sifra"), true); });
    if (ojId <= 0) neuspehPrenosa("Organizaciona jedinica");

    const int konId = kontoUJedinici(j.konta, tekstOS(a, "Kon_Konto"), tekstOS(a, "Kon_Naziv"));
    const int jmId = zapamceno(j.jm, tekstOS(a, "Jm_NAZIV"), [&] {
        return clsJM().NadjiPoNazivuUPoslovnojJedinici(tekstOS(a, "Jm_NAZIV"),
                                                       tekstOS(a, "Jm_Oznaka"));
    });
    if (jmId <= 0) neuspehPrenosa("Jedinica mere");
    const int postojeci = os.NadjiPoInventarnomBroju(tekstOS(a, "Os_Inventarni_Broj"), true);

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
                             ? os.Izmeni(postojeci, z, true)
                             : os.Dodaj(z, DajLogickoPolja(a.value(S("Os_Do_5g"))), true) > 0;
    if (!upisano) neuspehPrenosa("Osnovno sredstvo");
}

void prijaviPrenos(const std::exception& e) {
    modOpsti::PrijaviGresku(e, S("BUS.Osnovna_Sredstva"),
                            S("PrenosOsnovnogSredstvaNaPoslovnuJedinicu"));
}

}  // namespace

PrenosOS clsOS_BUS::PrenosOsnovnogSredstvaNaPoslovnuJedinicu(int lngOsId, int lngOjId,
                                                             int lngPjId) {
    return prenesi({{lngOsId, lngOjId, lngPjId}}).value(0, PrenosOS::Greska);
}

QVector<PrenosOS> clsOS_BUS::PrenosNaPoslovneJedinice(const QVector<QPair<int, int>>& sredstva) {
    QVector<ZahtevPrenosa> zahtevi;
    zahtevi.reserve(sredstva.size());
    for (const auto& [os, oj] : sredstva) zahtevi.push_back({os, oj, 0});
    return prenesi(zahtevi);
}

QVector<PrenosOS> clsOS_BUS::prenesi(const QVector<ZahtevPrenosa>& zahtevi) {
    QVector<PrenosOS> ishodi(zahtevi.size(), PrenosOS::Greska);
    QHash<qint64, Odrediste> odredista;
    // First every read of the main database, and the messages of a supplier without tax
    // number (the asset then goes without supplier), before anything is written.
    std::vector<Priprema> pripreme;
    QStringList jedinice;  // in the order of their first asset
    for (int i = 0; i < zahtevi.size(); ++i) {
        const ZahtevPrenosa& z = zahtevi[i];
        const Odrediste cilj = odredistePrenosa(odredista, z.lngOjId, z.lngPjId);
        ishodi[i] = cilj.ishod;
        if (cilj.ishod != PrenosOS::Preneto) continue;
        ishodi[i] = PrenosOS::Greska;
        if (!Vidi(z.lngOsId, QDateTime(Sat::danas(), QTime()), z.lngOjId) ||
            !ImaTekuciSlog(rsJedno))
            continue;
        Priprema p{i, cilj.konString, rsJedno.Clone(), 0};
        p.plIzvor = idOS(p.a, "Pl_Id");
        if (p.plIzvor > 0 && tekstOS(p.a, "Pl_PIB").isEmpty()) {
            clsPravnaLica_BUS().NadjiPlIdNaServeruZaPrenos(p.plIzvor);
            p.plIzvor = 0;
        }
        if (!jedinice.contains(p.konString)) jedinice << p.konString;
        pripreme.push_back(std::move(p));
    }

    // Then each unit's assets in one transaction on its connection, a savepoint each.
    for (const QString& konString : jedinice) {
        std::vector<int> preneti;
        try {
            const modBaza::VezaPrenosa veza(konString);
            const QSqlDatabase db = modBaza::cnPrenos();
            Transakcija t(db);
            Jedinica j;
            for (const Priprema& p : pripreme) {
                if (p.konString != konString) continue;
                try {
                    TackaPovratka tacka(db);
                    Jedinica posle = j;
                    upisiSredstvo(*this, p, posle);
                    tacka.Potvrdi();
                    j = std::move(posle);
                    preneti.push_back(p.indeks);
                } catch (const NeuspehPrenosa&) {
                } catch (const std::exception& e) {
                    prijaviPrenos(e);
                }
            }
            t.Potvrdi();
        } catch (const std::exception& e) {
            prijaviPrenos(e);
            continue;
        }
        for (const int i : preneti) ishodi[i] = PrenosOS::Preneto;
    }
    return ishodi;
}

#undef S

}  // namespace zorel
