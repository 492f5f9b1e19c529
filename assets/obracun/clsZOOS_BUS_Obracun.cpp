// The straight-line run of the accounting book: from the end of each asset's latest line (or
// the start of the calculation's year, or its acquisition) to the calculation's month, following
// the asset's activities of the period.
#include "assets/aktivnosti/clsAktivnosti_OS.h"
#include "assets/obracun/clsSOOS_DAL.h"
#include "assets/obracun/clsZOOS_BUS.h"
#include "assets/os/clsOS_BUS.h"
#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "data/Greska.h"
#include "data/Poruke.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace zorel {

namespace {

#define S QStringLiteral

const QString kIzvorObracuna = S("BUS.Zaglavlja_Obracuna_OS");

double brojReda(const RecordSet& r, const char* k) {
    const int i = r.indeksPolja(QLatin1String(k));
    return i < 0 ? 0 : r.value(i).toDouble();
}
bool oznakaReda(const RecordSet& r, const char* k) {
    const int i = r.indeksPolja(QLatin1String(k));
    return i >= 0 && r.value(i).toBool();
}
QDate danReda(const RecordSet& r, const char* k) {
    const int i = r.indeksPolja(QLatin1String(k));
    if (i < 0) return {};
    const QDate d = r.value(i).toDateTime().date();
    return d.isValid() && d > QDate(1899, 12, 30) ? d : QDate();
}

// Month boundaries between two dates.
int brojMeseciZoos(const QDate& od, const QDate& doD) {
    return (doD.year() * 12 + doD.month()) - (od.year() * 12 + od.month());
}

double zaokruzenoZoos(double x) { return ZaokruziNaParno(x, 5); }

// What the computation takes of the asset.
struct SredstvoZaObracun {
    QDate nabavka;
    double kolicina = 0, stopaOS = 0, stopaGrupe = 0, trenutna = 0;
    bool aktivno = false, amortizuje = false;
    int ojId = 0;
    double nabavna = 0, otpisana = 0;
    // The state in unit ojId today, unrounded (the calculation list's).
    double kolicinaJedinice = 0, nabavnaJedinice = 0, otpisanaJedinice = 0;
};

SredstvoZaObracun sredstvoIzReda(const RecordSet& r) {
    SredstvoZaObracun s;
    s.nabavka = danReda(r, "Os_Datum_Nabavke");
    s.kolicina = brojReda(r, "Kolicina");
    s.stopaOS = brojReda(r, "Os_Stopa_Amortizacije");
    s.stopaGrupe = brojReda(r, "Amgr_Stopa_Amortizacije");
    s.trenutna = brojReda(r, "Trenutna_Vrednost");
    s.aktivno = oznakaReda(r, "Stos_Aktivno");
    s.amortizuje = oznakaReda(r, "Stos_Amortizacija");
    s.ojId = int(brojReda(r, "Oj_Id_Trenutna"));
    s.nabavna = brojReda(r, "Nabavna_Vrednost");
    s.otpisana = brojReda(r, "Otpisana_Vrednost");
    s.kolicinaJedinice = brojReda(r, "Kol_Jedinice");
    s.nabavnaJedinice = brojReda(r, "Nab_Jedinice");
    s.otpisanaJedinice = brojReda(r, "Otp_Jedinice");
    return s;
}

struct AktivnostZaObracun {
    QDate datum;
    double vrednost = 0, kolicina = 0;
    bool izvorAmortizuje = false;
    std::optional<bool> ponorAmortizuje;  // none: no status after it, or its flag empty
    bool nabavna = false, amortizacija = false, smanjuje = false, poreski = false;
    bool proknjizena = false;
};

// The columns of the activities' list, found once per set.
struct KoloneAktivnosti {
    int datum, vrednost, kolicina, izvor, ponor, ponorAmortizuje, nabavna, amortizacija, smanjuje,
        poreski, proknjizena;
    explicit KoloneAktivnosti(const RecordSet& r)
        : datum(r.indeksPolja(S("Aos_Datum"))),
          vrednost(r.indeksPolja(S("Aos_Vrednost"))),
          kolicina(r.indeksPolja(S("Aos_Kolicina"))),
          izvor(r.indeksPolja(S("Izvor_Amortizacija"))),
          ponor(r.indeksPolja(S("Stos_Id_Ponor"))),
          ponorAmortizuje(r.indeksPolja(S("Ponor_Amortizacija"))),
          nabavna(r.indeksPolja(S("Taos_Nabavna_Vrednost"))),
          amortizacija(r.indeksPolja(S("Taos_Amortizacija"))),
          smanjuje(r.indeksPolja(S("Taos_Smanjuje_Kolicinu"))),
          poreski(r.indeksPolja(S("Taos_Poreski"))),
          proknjizena(r.indeksPolja(S("Aos_Proknjizeno"))) {}
};

AktivnostZaObracun aktivnostIzReda(const RecordSet& r, const KoloneAktivnosti& k) {
    const auto broj = [&](int i) { return i < 0 ? 0 : r.value(i).toDouble(); };
    const auto oznaka = [&](int i) { return i >= 0 && r.value(i).toBool(); };
    AktivnostZaObracun x;
    if (k.datum >= 0) {
        const QDate d = r.value(k.datum).toDateTime().date();
        if (d.isValid() && d > QDate(1899, 12, 30)) x.datum = d;
    }
    x.vrednost = broj(k.vrednost);
    x.kolicina = broj(k.kolicina);
    x.izvorAmortizuje = oznaka(k.izvor);
    const QVariant p = k.ponorAmortizuje < 0 ? QVariant() : r.value(k.ponorAmortizuje);
    if (k.ponor >= 0 && !r.value(k.ponor).isNull() && !p.isNull()) x.ponorAmortizuje = p.toBool();
    x.nabavna = oznaka(k.nabavna);
    x.amortizacija = oznaka(k.amortizacija);
    x.smanjuje = oznaka(k.smanjuje);
    x.poreski = oznaka(k.poreski);
    x.proknjizena = oznaka(k.proknjizena);
    return x;
}

using ListaAktivnostiOS = std::vector<AktivnostZaObracun>;

// Those strictly between the two dates, in date order.
ListaAktivnostiOS uPeriodu(const ListaAktivnostiOS& sve, const QDate& od, const QDate& doD) {
    ListaAktivnostiOS v;
    for (const AktivnostZaObracun& x : sve)
        if (x.datum.isValid() && x.datum > od && x.datum < doD) v.push_back(x);
    std::stable_sort(
        v.begin(), v.end(),
        [](const AktivnostZaObracun& a, const AktivnostZaObracun& b) { return a.datum < b.datum; });
    return v;
}

// What a run over the firm needs of the activities: only the assets with one after `posle`
// (none: all), or with one of a tax type.
struct PotrebneAktivnosti {
    QDate posle;
    bool poreska = false;
};

// Asset osId's activities (0: the firm's assets `potrebne` names), by asset; nullopt when the
// read failed.
std::optional<QHash<int, ListaAktivnostiOS>> aktivnostiSredstava(int osId,
                                                                 PotrebneAktivnosti potrebne = {}) {
    RecordSet r;
    if (osId > 0 || (!potrebne.posle.isValid() && !potrebne.poreska)) {
        clsAktivnosti_OS a;
        a.IzlistajZaObracun(osId);
        r = a.rsLista;
    } else {
        r = modOpsti::Tiho(S("Aktivnosti_OS"), "IzlistajZaObracun", RecordSet(), [&] {
            ListaParametara l{parametri::ceo(S("@OsId"), 0), parametri::firma(),
                              parametri::ceo(S("@Poreska"), potrebne.poreska ? 1 : 0)};
            if (potrebne.posle.isValid())
                l << parametri::datum(S("@Posle"), potrebne.posle.startOfDay());
            return DBAccess().RunSPReturnRS(S("s_Aktivnosti_OS_Lista_Za_Obracun"), l);
        });
    }
    if (!r.IsOpen()) return std::nullopt;
    QHash<int, ListaAktivnostiOS> v;
    const int iOs = r.indeksPolja(S("Os_Id"));
    const KoloneAktivnosti k(r);
    for (r.MoveFirst(); !r.Eof(); r.MoveNext())
        v[r.value(iOs).toInt()].push_back(aktivnostIzReda(r, k));
    return v;
}

// What the run over a firm read at once: the latest lines' ends, the activities, and the state
// per day of S (asset -> unit -> quantity, purchase and written-off value, unrounded).
struct Predznanje {
    QHash<int, QDate> zadnji;
    QHash<int, ListaAktivnostiOS> aktivnosti;
    struct Vrednosti {
        double kolicina = 0, nabavna = 0, otpisana = 0;
    };
    QHash<QDate, QHash<int, QHash<int, Vrednosti>>> stanja;
};

// The working values P, W, Q, S, E and the line made of them.
struct TokObracuna {
    QDate pocetak, kraj;
    double p = 0, w = 0, q = 0;
};

// The walk over the period's activities: months, depreciation and its limits. `stari`:
// every type that lowers the quantity lowers it.
StavkaObracunaOS obracunajStavku(TokObracuna t, double r, double kolicinaReda, const QDate& d,
                                 const std::vector<AktivnostZaObracun>& akt, bool stari) {
    t.kraj = d;
    QDate c = t.pocetak;
    int m = 0;
    double a = 0;
    if (akt.empty()) {
        m = brojMeseciZoos(t.pocetak, d);
        a = zaokruzenoZoos(t.p * (r / 100) * (m / 12.0));
    } else {
        for (const AktivnostZaObracun& x : akt) {
            if (x.izvorAmortizuje) {
                const int k = brojMeseciZoos(c, x.datum);
                a = std::min(t.p - t.w, zaokruzenoZoos(a + t.p * (r / 100) * (k / 12.0)));
                m += k;
            } else {
                t.pocetak = x.datum;
            }
            c = x.datum;
            if (x.nabavna) t.p += x.vrednost;
            if ((stari || x.amortizacija) && x.smanjuje) {
                if (ZaokruziNaParno(kolicinaReda, 2) > 0) {
                    t.w -= t.w * x.kolicina / kolicinaReda;
                    t.p -= t.p * x.kolicina / kolicinaReda;
                }
                if (t.q > 0) t.q -= x.kolicina;
            }
        }
        const AktivnostZaObracun& zadnja = akt.back();
        if (zadnja.ponorAmortizuje.has_value() && !*zadnja.ponorAmortizuje) {
            t.kraj = zadnja.datum;
        } else {
            const int k = brojMeseciZoos(zadnja.datum, t.kraj);
            m += k;
            a += t.p * (r / 100) * (k / 12.0);
        }
    }
    if (a > t.p - t.w) a = t.p - t.w;
    if (a < 0) a = 0;
    // Stored to the cent as the asset's values are read: the calculation by accounts then books
    // what the assets' written-off values grow by.
    a = ZaokruziNaParno(a, 2);
    StavkaObracunaOS s;
    s.dtOd = t.pocetak.startOfDay();
    s.dtDo = t.kraj.startOfDay();
    s.lngBrojMeseci = m;
    s.dblNabavnaVrednost = t.p;
    s.dblOtpisanaVrednost = t.w;
    s.dblAmortizacija = a;
    s.lngKolicina = int(std::lround(t.q));
    s.dblStopa = r;
    s.dblSadasnjaVrednost = t.p - t.w - a;
    return s;
}

// L: the end of the latest line, else 31 December before D's year; never before the
// acquisition.
QDate zadnjiObracun(int osId, const QDate& d, const QDate& nabavka, QDate* kraj,
                    const Predznanje* pre) {
    if (pre) {
        *kraj = pre->zadnji.value(osId);
    } else {
        const QDateTime z = clsSOOS_DAL().DajDatumZadnjegObracuna(osId);
        *kraj = z.isValid() ? z.date() : QDate();
    }
    QDate l = kraj->isValid() ? *kraj : QDate(d.year() - 1, 12, 31);
    if (nabavka.isValid() && l < nabavka) l = nabavka;
    return l;
}

QDate krajGodinePreZoos(const QDate& d) { return QDate(d.year() - 1, 12, 31); }

// Raised by a read or write that failed after its own report: the run stops, nothing stays.
struct PrekidObracuna {};

// The share of one activity, |Aos_Kolicina| of the row's quantity; `procitana`: the activity
// as the caller read it (none: it is read here).
void udeoAktivnosti(TokObracuna& t, double kolicinaReda, int aosId,
                    const RecordSet* procitana = nullptr) {
    clsAktivnosti_OS a;
    if (!procitana) {
        a.Vidi(aosId);
        procitana = &a.rsJedno;
    }
    const double k = procitana->IsOpen() && !procitana->Eof()
                         ? std::fabs(brojReda(*procitana, "Aos_Kolicina"))
                         : 0;
    if (kolicinaReda > 0) {
        t.p = t.p * k / kolicinaReda;
        t.w = t.w * k / kolicinaReda;
    }
    t.q = k;
}

// The start S and whether the asset is left out before its values are read.
struct PocetakStavke {
    bool bezStavke = true;
    QDate pocetak;
    double stopa = 0;
    ListaAktivnostiOS akt;
    bool izReda = false;       // the values come from the row itself ("BREM", no activity)
    bool stanjeDanas = false;  // the state at S is the one in the unit today
};

PocetakStavke pocetakStavke(const SredstvoZaObracun& r, int osId, const QDate& d,
                            const ListaAktivnostiOS& sve, const Predznanje* pre) {
    PocetakStavke p;
    QDate krajZadnjeg;
    const QDate l = zadnjiObracun(osId, d, r.nabavka, &krajZadnjeg, pre);
    // A date before the end of the latest line would count months backwards.
    if (krajZadnjeg.isValid() && d < krajZadnjeg) return p;
    p.pocetak = l.year() < d.year() ? krajGodinePreZoos(d) : l;
    if (r.nabavka.isValid() && d < r.nabavka) return p;
    p.stopa = r.stopaOS > 0 ? r.stopaOS : r.stopaGrupe;
    p.akt = uPeriodu(sve, p.pocetak, d);
    if (ZaokruziNaParno(r.trenutna, 2) < 1 && p.akt.empty() && !r.aktivno) return p;
    if (p.akt.empty() && !r.amortizuje) return p;
    p.izReda = p.akt.empty() && sesija().strVrstaDelatnosti == QLatin1String("BREM");
    p.bezStavke = false;
    return p;
}

// The values at S, the walk and the line of an asset that gets one; false when a read or the write
// failed.
bool upisiStavku(const SredstvoZaObracun& r, const PocetakStavke& p, int lngZoosId, const QDate& d,
                 int lngOsId, int lngRbr, int lngAosId, const Predznanje* pre,
                 const RecordSet* aktivnost = nullptr) {
    TokObracuna t;
    t.pocetak = p.pocetak;
    const auto stanje = pre ? pre->stanja.find(p.pocetak) : decltype(pre->stanja.cend())();
    if (p.izReda) {
        t.p = r.nabavna;
        t.w = r.otpisana;
        t.q = r.kolicina;
    } else if (p.stanjeDanas) {
        t.p = ZaokruziOdNule(r.nabavnaJedinice, 2);
        t.w = ZaokruziOdNule(r.otpisanaJedinice, 2);
        t.q = std::trunc(r.kolicinaJedinice);
    } else if (pre && stanje != pre->stanja.cend()) {
        // As the asset's view in its unit gives it: summed over the unit (all for none), to the
        // cent.
        Predznanje::Vrednosti v;
        const auto jedinice = stanje->find(lngOsId);
        if (jedinice != stanje->cend())
            for (auto j = jedinice->cbegin(); j != jedinice->cend(); ++j)
                if (r.ojId <= 0 || j.key() == r.ojId) {
                    v.kolicina += j->kolicina;
                    v.nabavna += j->nabavna;
                    v.otpisana += j->otpisana;
                }
        t.p = ZaokruziOdNule(v.nabavna, 2);
        t.w = ZaokruziOdNule(v.otpisana, 2);
        t.q = std::trunc(v.kolicina);
    } else {
        clsOS_BUS os;
        if (!os.VidiStanje(lngOsId, t.pocetak.startOfDay(), r.ojId)) return false;
        t.p = brojReda(os.rsJedno, "Nabavna_Vrednost");
        t.w = brojReda(os.rsJedno, "Otpisana_Vrednost");
        t.q = brojReda(os.rsJedno, "Kolicina");
    }
    if (lngAosId > 0) udeoAktivnosti(t, r.kolicina, lngAosId, aktivnost);
    StavkaObracunaOS s = obracunajStavku(t, p.stopa, r.kolicina, d, p.akt, false);
    s.lngOsId = lngOsId;
    s.lngOjId = r.ojId;
    s.lngRbr = lngRbr;
    return clsSOOS_DAL().Dodaj(lngZoosId, s) > 0;
}

}  // namespace

namespace {

// A row of the asset's calculation read (its unit's state today and its latest change's day):
// S is never before the end of the asset's latest line, so when S is not after today and no
// posted activity or change falls after S up to today, the state at S in the asset's unit is
// the one the row holds.
bool stanjeKaoDanas(const RecordSet& rsLista, const SredstvoZaObracun& r, const PocetakStavke& p,
                    const ListaAktivnostiOS& akt) {
    const int iPromena = rsLista.indeksPolja(S("Plos_Datum_Zadnje"));
    const QDate danas = Sat::danas();
    if (iPromena < 0 || rsLista.indeksPolja(S("Kol_Jedinice")) < 0 || rsLista.Eof() ||
        r.ojId <= 0 || p.pocetak > danas)
        return false;
    const auto posle = [&](const QDate& dan) { return dan > p.pocetak && dan <= danas; };
    const QVariant promena = rsLista.value(iPromena);
    if (!promena.isNull() && posle(promena.toDateTime().date())) return false;
    return std::none_of(akt.cbegin(), akt.cend(), [&](const AktivnostZaObracun& a) {
        return a.proknjizena && a.datum.isValid() && posle(a.datum);
    });
}

}  // namespace

bool clsZOOS_BUS::FormirajStavkuObracuna(RecordSet& rsLista, int lngZoosId,
                                         const QDateTime& dtDatum, int lngOsId, int lngRbr,
                                         int lngAosId, const RecordSet* rsAktivnost) {
    const QDate d = dtDatum.date();
    const SredstvoZaObracun r = sredstvoIzReda(rsLista);
    const std::optional<QHash<int, ListaAktivnostiOS>> akt = aktivnostiSredstava(lngOsId);
    if (!akt) return false;
    const ListaAktivnostiOS sve = akt->value(lngOsId);
    PocetakStavke p = pocetakStavke(r, lngOsId, d, sve, nullptr);
    if (p.bezStavke) return true;
    if (!p.izReda) p.stanjeDanas = stanjeKaoDanas(rsLista, r, p, sve);
    return upisiStavku(r, p, lngZoosId, d, lngOsId, lngRbr, lngAosId, nullptr, rsAktivnost);
}

namespace {

// The lines of every row of the calculation list, its reads made at once: the latest lines, the
// activities, and the state on each day that at least kZajedno assets start from (the others are
// read asset by asset).
constexpr int kZajedno = 8;

bool stavkeListe(RecordSet& r, int lngZoosId, const QDate& d) {
    Predznanje pre;
    {
        clsSOOS_DAL dal;
        RecordSet z = dal.IzlistajDatumeZadnjegObracuna();
        if (!z.IsOpen()) return false;
        for (; !z.Eof(); z.MoveNext())
            pre.zadnji.insert(z.value(0).toInt(), z.value(1).toDateTime().date());
    }
    // S is never before 31 December of the year before D: the other assets walk nothing.
    std::optional<QHash<int, ListaAktivnostiOS>> akt =
        aktivnostiSredstava(0, {.posle = krajGodinePreZoos(d)});
    if (!akt) return false;
    pre.aktivnosti = std::move(*akt);
    struct Red {
        int osId;
        SredstvoZaObracun s;
        PocetakStavke p;
    };
    // S is never before the end of the asset's latest line: when S is not after today and no
    // posted activity or change falls after S up to today, the state at S in the asset's unit
    // is the one the list read today.
    const QDate danas = Sat::danas();
    QHash<int, std::vector<QDate>> promene;
    if (krajGodinePreZoos(d) < danas) {
        RecordSet pl = clsSOOS_DAL().IzlistajPromeneZaObracun(krajGodinePreZoos(d).startOfDay(),
                                                              danas.startOfDay());
        if (!pl.IsOpen()) return false;
        for (; !pl.Eof(); pl.MoveNext())
            promene[pl.value(0).toInt()].push_back(pl.value(1).toDateTime().date());
    }
    const auto isteKaoDanas = [&](const Red& x) {
        if (x.s.ojId <= 0 || x.p.pocetak > danas) return false;
        const auto posle = [&](const QDate& dan) { return dan > x.p.pocetak && dan <= danas; };
        const auto akt = pre.aktivnosti.constFind(x.osId);
        if (akt != pre.aktivnosti.cend())
            for (const AktivnostZaObracun& a : *akt)
                if (a.proknjizena && a.datum.isValid() && posle(a.datum)) return false;
        const auto pl = promene.constFind(x.osId);
        return pl == promene.cend() || std::none_of(pl->cbegin(), pl->cend(), posle);
    };
    std::vector<Red> redovi;
    QHash<QDate, int> poDanu;
    const int iOs = r.indeksPolja(S("Os_Id"));
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        Red x{r.value(iOs).toInt(), sredstvoIzReda(r), {}};
        x.p = pocetakStavke(x.s, x.osId, d, pre.aktivnosti.value(x.osId), &pre);
        if (!x.p.bezStavke && !x.p.izReda) {
            x.p.stanjeDanas = isteKaoDanas(x);
            if (!x.p.stanjeDanas) ++poDanu[x.p.pocetak];
        }
        redovi.push_back(std::move(x));
    }
    for (auto i = poDanu.cbegin(); i != poDanu.cend(); ++i) {
        if (i.value() < kZajedno) continue;
        RecordSet st = clsSOOS_DAL().IzlistajStanjeZaObracun(i.key().startOfDay());
        if (!st.IsOpen()) return false;
        auto& dan = pre.stanja[i.key()];
        for (; !st.Eof(); st.MoveNext())
            dan[st.value(0).toInt()][st.value(1).toInt()] = {
                st.value(2).toDouble(), st.value(3).toDouble(), st.value(4).toDouble()};
    }
    int rbr = 0;
    for (const Red& x : redovi) {
        ++rbr;
        if (x.p.bezStavke) continue;
        if (!upisiStavku(x.s, x.p, lngZoosId, d, x.osId, rbr, 0, &pre)) return false;
    }
    return true;
}

}  // namespace

bool clsZOOS_BUS::FormirajStavkuObracuna_Stari(int lngZoosId, const QDateTime& dtDatum, int lngOsId,
                                               int lngRbr, int lngAosId) {
    const QDate d = dtDatum.date();
    clsOS_BUS os;
    if (!os.VidiElementarno(lngOsId)) return false;
    const QDate nabavka = danReda(os.rsJedno, "Os_Datum_Nabavke");
    QDate krajZadnjeg;
    const QDate l = zadnjiObracun(lngOsId, d, nabavka, &krajZadnjeg, nullptr);
    if (krajZadnjeg.isValid() && d < krajZadnjeg) return true;
    if (!os.Vidi(lngOsId, l.startOfDay(), 0)) return false;
    const SredstvoZaObracun r = sredstvoIzReda(os.rsJedno);
    const QVariant kategorija = os.rsJedno.value(S("Kaos_Amortizacija"));
    TokObracuna t;
    t.pocetak = l.year() < d.year() ? krajGodinePreZoos(d) : l;
    if (nabavka.isValid() && d < nabavka) return true;
    const double stopa = r.stopaOS > 0 ? r.stopaOS : r.stopaGrupe;
    const std::optional<QHash<int, ListaAktivnostiOS>> sve = aktivnostiSredstava(lngOsId);
    if (!sve) return false;
    const ListaAktivnostiOS akt = uPeriodu(sve->value(lngOsId), t.pocetak, d);
    if (ZaokruziNaParno(r.trenutna, 2) < 1 && !r.aktivno) return true;
    if (!kategorija.isNull() && !kategorija.toBool()) return true;
    if (akt.empty() && !r.amortizuje) return true;
    t.p = r.nabavna;
    t.w = r.otpisana;
    t.q = r.kolicina;
    if (lngAosId > 0) udeoAktivnosti(t, r.kolicina, lngAosId);
    StavkaObracunaOS s = obracunajStavku(t, stopa, r.kolicina, d, akt, true);
    s.lngOsId = lngOsId;
    s.lngOjId = r.ojId;
    s.lngRbr = lngRbr;
    clsSOOS_DAL dal;
    return dal.Dodaj(lngZoosId, s) > 0;
}

bool clsZOOS_BUS::FormirajStavkeObracuna(int lngZoosId, int lngOsId) {
    bool prijavljeno = false;
    try {
        Transakcija t;
        const auto radi = [&]() -> bool {
            clsZOOS_DAL zaglavlja;
            RecordSet z = zaglavlja.Vidi(lngZoosId);
            if (!z.IsOpen() || z.Eof()) throw Greska(kIzvorObracuna, S("Obra~un ne postoji"));
            const QDateTime d = z.value(S("Zoos_Mesec")).toDateTime();
            if (z.value(S("Vro_Id")).toInt() == 1) {
                if (lngOsId <= 0) return true;
                clsOS_BUS os;
                if (!os.VidiZaObracun(lngOsId)) return false;
                return FormirajStavkuObracuna(os.rsJedno, lngZoosId, d, lngOsId, 1, 0);
            }
            clsOS_BUS os;
            if (!os.IzlistajZaObracun()) return false;
            return stavkeListe(os.rsLista, lngZoosId, d.date());
        };
        if (!radi()) {
            prijavljeno = true;
            throw PrekidObracuna{};
        }
        t.Potvrdi();
        return true;
    } catch (const PrekidObracuna&) {
        return false;
    } catch (const std::exception& e) {
        if (!prijavljeno) modOpsti::PrijaviGresku(e, kIzvorObracuna, S("FormirajStavkeObracuna"));
        return false;
    }
}

int clsZOOS_BUS::DodajObracun(const ZaglavljeObracunaOS& z, int lngOsId) {
    try {
        Transakcija t;
        const int id = Dodaj(z, true, false);
        if (id < 1 || !FormirajStavkeObracuna(id, lngOsId)) {
            t.Odbaci();
            return 0;
        }
        t.Potvrdi();
        return id;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorObracuna, S("Dodaj"));
        return 0;
    }
}

// The tax book: assets of the groups of kind 1 line by line, every other group as a whole.
namespace {

// The period's tax activities, S < date <= D, in date order.
ListaAktivnostiOS poreskeUPeriodu(const ListaAktivnostiOS& sve, const QDate& od, const QDate& doD) {
    ListaAktivnostiOS v;
    for (const AktivnostZaObracun& x : sve)
        if (x.poreski && x.datum.isValid() && x.datum > od && x.datum <= doD) v.push_back(x);
    std::stable_sort(
        v.begin(), v.end(),
        [](const AktivnostZaObracun& a, const AktivnostZaObracun& b) { return a.datum < b.datum; });
    return v;
}

// An asset's tax view on a day.
struct PoreskiPogled {
    QDate nabavka;
    double kolicina = 0, trenutna = 0, nabavna = 0, otpisana = 0, stopa = 0;
    int stos = 0;
};

PoreskiPogled pogledIzReda(const RecordSet& v) {
    return {danReda(v, "Os_Datum_Nabavke"),   brojReda(v, "Os_Kolicina"),
            brojReda(v, "Trenutna_Vrednost"), brojReda(v, "Nabavna_Vrednost"),
            brojReda(v, "Otpisana_Vrednost"), brojReda(v, "Ampgr_Stopa"),
            int(brojReda(v, "Stos_Id"))};
}

// An asset's latest tax line: its end and its written-off value plus depreciation.
struct ZadnjaPoreska {
    QDate kraj;
    std::optional<double> w;
};

// What a tax run reads once: the activities by asset, each status's depreciation flag, and for
// a run over the firm the latest asset lines and the views on the days many assets share.
struct PoreskoZnanje {
    QHash<int, ListaAktivnostiOS> aktivnosti;
    QHash<int, bool> amortizuje;
    std::optional<QHash<int, ZadnjaPoreska>> zadnje;
    QHash<QDate, QHash<int, PoreskiPogled>> pogledi;  // the invalid day: today
};

ZadnjaPoreska zadnjaPoreska(const PoreskoZnanje& z, int lngOsId) {
    if (z.zadnje) return z.zadnje->value(lngOsId);
    clsSOOS_DAL dal;
    ZadnjaPoreska x;
    const QDateTime l = dal.DajDatumZadnjegPoreskogObracuna(lngOsId, 0);
    x.kraj = l.isValid() ? l.date() : QDate();
    if (x.kraj.isValid()) {
        const int id = dal.DajIdZadnjegPoreskogObracuna(lngOsId, 0);
        RecordSet r = id > 0 ? dal.Vidi(id) : RecordSet();
        if (r.IsOpen() && !r.Eof())
            x.w = brojReda(r, "Soos_Otpisana_Vrednost") + brojReda(r, "Soos_Amortizacija");
    }
    return x;
}

// The view on `dan` (invalid: today); none when the asset has no row.
std::optional<PoreskiPogled> poreskiPogled(const PoreskoZnanje& z, int lngOsId, const QDate& dan) {
    const auto d = z.pogledi.find(dan);
    if (d != z.pogledi.cend()) {
        const auto i = d->find(lngOsId);
        if (i == d->cend()) return std::nullopt;
        return *i;
    }
    clsOS_BUS os;
    if (!os.VidiPoreski(lngOsId, dan.isValid() ? dan.startOfDay() : QDateTime()))
        throw PrekidObracuna{};
    if (!os.rsJedno.IsOpen() || os.rsJedno.Eof()) return std::nullopt;
    return pogledIzReda(os.rsJedno);
}

// The tax run walks only the tax types' activities: the other assets walk nothing.
PoreskoZnanje poreskoZnanje(int osId) {
    PoreskoZnanje z;
    std::optional<QHash<int, ListaAktivnostiOS>> akt = aktivnostiSredstava(osId, {.poreska = true});
    if (!akt) throw PrekidObracuna{};
    z.aktivnosti = std::move(*akt);
    RecordSet st = DBAccess().RunSPReturnRS(S("s_Status_OS_Lista"));
    if (!st.IsOpen()) throw PrekidObracuna{};
    for (st.MoveFirst(); !st.Eof(); st.MoveNext())
        z.amortizuje.insert(int(brojReda(st, "Stos_Id")), oznakaReda(st, "Stos_Amortizacija"));
    return z;
}

QDate danIli0(const QDateTime& d) { return d.isValid() ? d.date() : QDate(); }

// The asset's tax line; false when the write failed (reported).
bool poreskaStavka(const PoreskoZnanje& z, int lngZoosId, const QDate& d, int lngOsId, int lngRbr) {
    const ZadnjaPoreska zadnja = zadnjaPoreska(z, lngOsId);
    const QDate l = zadnja.kraj;
    const std::optional<PoreskiPogled> pv = poreskiPogled(z, lngOsId, l);
    if (!pv) return true;
    const PoreskiPogled& v = *pv;
    const QDate nabavka = v.nabavka;
    // A start in an earlier year stays where it is.
    QDate s = l.isValid() ? l : QDate(d.year() - 1, 12, 31);
    if (nabavka.isValid() && s < nabavka) s = nabavka;
    if (ZaokruziNaParno(v.trenutna, 2) == 0) return true;
    if (nabavka.isValid() && d < nabavka) return true;
    const double r = v.stopa;
    const ListaAktivnostiOS akt = poreskeUPeriodu(z.aktivnosti.value(lngOsId), s, d);
    if (akt.empty() && !z.amortizuje.value(v.stos)) return true;
    double p = v.nabavna;
    const double w = zadnja.w.value_or(v.otpisana);
    QDate e = d, c = s;
    int m = 0;
    double a = 0;
    if (akt.empty()) {
        m = s.year() < d.year() ? d.month() : brojMeseciZoos(s, d);
        a = zaokruzenoZoos((r / 100) * p * (m / 12.0));
    } else {
        for (const AktivnostZaObracun& x : akt) {
            if (x.izvorAmortizuje) {
                const int k = brojMeseciZoos(c, x.datum);
                a = zaokruzenoZoos(a + p * (r / 100) * (k / 12.0));
                m += k;
            } else {
                s = x.datum;
            }
            c = x.datum;
            if (x.nabavna) p += x.vrednost;
        }
        const AktivnostZaObracun& zadnja = akt.back();
        if (zadnja.ponorAmortizuje.has_value() && !*zadnja.ponorAmortizuje) {
            e = zadnja.datum;
        } else {
            const int k = brojMeseciZoos(zadnja.datum, e);
            m += k;
            a += p * (r / 100) * (k / 12.0);
        }
    }
    if (a > p - w) a = p - w;
    if (a < 0) a = 0;
    StavkaObracunaOS st;
    st.lngOsId = lngOsId;
    st.lngRbr = lngRbr;
    st.dtOd = s.startOfDay();
    st.dtDo = e.startOfDay();
    st.lngBrojMeseci = m;
    st.dblNabavnaVrednost = p;
    st.dblOtpisanaVrednost = w;
    st.dblAmortizacija = a;
    st.lngKolicina = int(std::lround(v.kolicina));
    st.dblStopa = r;
    st.dblSadasnjaVrednost = p - w - a;
    return clsSOOS_DAL().Dodaj(lngZoosId, st) > 0;
}

// The asset's value for its group's first calculation: its present tax value at the end of the
// year before D plus its positive tax activities up to the end of D's year.
double grupnaVrednost(const PoreskoZnanje& z, const QDate& d, int lngOsId) {
    const QDate y(d.year() - 1, 12, 31);
    const std::optional<PoreskiPogled> v = poreskiPogled(z, lngOsId, y);
    if (!v) return 0;
    const double trenutna = v->trenutna;
    const QDate nabavka = v->nabavka;
    if (ZaokruziNaParno(trenutna, 2) == 0 || (nabavka.isValid() && d < nabavka)) return 0;
    double vrednost = trenutna;
    for (const AktivnostZaObracun& x :
         poreskeUPeriodu(z.aktivnosti.value(lngOsId), y, QDate(d.year(), 12, 31)))
        if (x.vrednost > 0) vrednost += x.vrednost;
    return vrednost;
}

struct PoreskaGrupa {
    int id = 0, vaId = 0, redBr = 0;
    double stopa = 0;
};

struct SredstvoGrupe {
    int osId = 0;
    QDate nabavka;
    double nabavna = 0;
};

// The line of a pooled group; `n` counts on per asset at its first calculation.
bool grupnaStavka(const PoreskoZnanje& z, int lngZoosId, const QDate& d, const PoreskaGrupa& g,
                  const std::vector<SredstvoGrupe>& sredstva, double plata, int& n) {
    clsSOOS_DAL dal;
    QDate t = danIli0(dal.DajDatumZadnjegPoreskogObracuna(0, g.id));
    double o = 0, nabavljeno = 0, otudjeno = 0, v = 0;
    if (t.isValid()) {
        o = std::max(0.0, dal.DajVrednostZadnjegPoreskogObracuna(g.id));
        for (const SredstvoGrupe& x : sredstva) {
            if (x.nabavka.isValid() && x.nabavka > t) nabavljeno += x.nabavna;
            for (const AktivnostZaObracun& u : poreskeUPeriodu(z.aktivnosti.value(x.osId), t, d))
                if (u.smanjuje && u.vrednost > 0) otudjeno += u.vrednost;
        }
        v = o + nabavljeno - otudjeno;
    } else {
        for (const SredstvoGrupe& x : sredstva) {
            v += grupnaVrednost(z, d, x.osId);
            ++n;
        }
        t = QDate(d.year() - 1, 12, 31);
    }
    const int m = brojMeseciZoos(t, d);
    double a = (m / 12.0) * (g.stopa * v) / 100;
    if (v - a < plata * 5) a = v;
    StavkaObracunaOS st;
    st.lngAmpgrId = g.id;
    st.lngRbr = g.redBr;
    st.dtOd = t.startOfDay();
    st.dtDo = d.startOfDay();
    st.lngBrojMeseci = m;
    st.dblNabavnaVrednost = v;
    st.dblAmortizacija = a;
    st.dblStopa = g.stopa;
    st.dblSadasnjaVrednost = v - a;
    st.dblPocetniSaldo = o;
    st.dblPribavljenaSredstva = nabavljeno;
    st.dblOtudjenaSredstva = otudjeno;
    return dal.Dodaj(lngZoosId, st) > 0;
}

// The run's reads made at once: the latest asset lines, and the views on each day at least
// kZajedno assets read theirs (the others are read asset by asset).
void predznanjePoreskog(PoreskoZnanje& z, const std::vector<PoreskaGrupa>& grupe,
                        const QHash<int, std::vector<SredstvoGrupe>>& poGrupi, const QDate& d) {
    RecordSet rz = clsSOOS_DAL().IzlistajPoreskeStavkeSredstava();
    if (!rz.IsOpen()) throw PrekidObracuna{};
    QHash<int, ZadnjaPoreska> zadnje;
    for (rz.MoveFirst(); !rz.Eof(); rz.MoveNext()) {
        const int os = rz.value(0).toInt();
        if (zadnje.contains(os)) continue;
        const QDate kraj = danReda(rz, "Soos_Do");
        if (kraj.isValid())
            zadnje.insert(os, {kraj, rz.value(2).toDouble() + rz.value(3).toDouble()});
    }
    // Per day: how many assets read their view on it, and of which kinds of groups (1: kind 1,
    // 2: the others).
    QHash<QDate, std::pair<int, int>> poDanu;
    for (const PoreskaGrupa& g : grupe) {
        const std::vector<SredstvoGrupe> sredstva = poGrupi.value(g.id);
        if (g.vaId == 1) {
            for (const SredstvoGrupe& x : sredstva) {
                auto& dan = poDanu[zadnje.value(x.osId).kraj];
                ++dan.first;
                dan.second |= 1;
            }
        } else if (!danIli0(clsSOOS_DAL().DajDatumZadnjegPoreskogObracuna(0, g.id)).isValid()) {
            auto& dan = poDanu[QDate(d.year() - 1, 12, 31)];
            dan.first += int(sredstva.size());
            dan.second |= 2;
        }
    }
    z.zadnje = std::move(zadnje);
    for (auto i = poDanu.cbegin(); i != poDanu.cend(); ++i) {
        if (i.value().first < kZajedno) continue;
        const QDate dan = i.key().isValid() ? i.key() : Sat::danas();
        RecordSet v = clsSOOS_DAL().IzlistajPoreskoStanje(dan.startOfDay(), i.value().second);
        if (!v.IsOpen()) throw PrekidObracuna{};
        QHash<int, PoreskiPogled>& pogledi = z.pogledi[i.key()];
        const int iOs = v.indeksPolja(S("Os_Id"));
        for (v.MoveFirst(); !v.Eof(); v.MoveNext())
            pogledi.insert(v.value(iOs).toInt(), pogledIzReda(v));
    }
}

bool poreskeStavke(int lngZoosId) {
    RecordSet z = clsZOOS_DAL().Vidi(lngZoosId);
    if (!z.IsOpen() || z.Eof()) throw Greska(kIzvorObracuna, S("Obra~un ne postoji"));
    const QDate d = danReda(z, "Zoos_Mesec");
    const double plata = brojReda(z, "Zoos_Prosecna_Plata");
    RecordSet rg = DBAccess().RunSPReturnRS(S("s_Amortizacione_poreske_grupe_Lista"));
    if (!rg.IsOpen()) throw PrekidObracuna{};
    std::vector<PoreskaGrupa> grupe;
    for (rg.MoveFirst(); !rg.Eof(); rg.MoveNext())
        if (brojReda(rg, "Ampgr_Id") > 0)
            grupe.push_back({int(brojReda(rg, "Ampgr_Id")), int(brojReda(rg, "Va_Id")),
                             int(brojReda(rg, "Ampgr_Red_Br")), brojReda(rg, "Ampgr_Stopa")});
    RecordSet r = clsSOOS_DAL().IzlistajSredstvaPoreskihGrupa();
    if (!r.IsOpen()) throw PrekidObracuna{};
    QHash<int, std::vector<SredstvoGrupe>> poGrupi;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext())
        poGrupi[int(brojReda(r, "Ampgr_Id"))].push_back({int(brojReda(r, "Os_Id")),
                                                         danReda(r, "Os_Datum_Nabavke"),
                                                         brojReda(r, "Os_Nabavna_Vrednost")});
    PoreskoZnanje znanje = poreskoZnanje(0);
    predznanjePoreskog(znanje, grupe, poGrupi, d);
    int n = 1;
    for (const PoreskaGrupa& g : grupe) {
        const std::vector<SredstvoGrupe>& sredstva = poGrupi.value(g.id);
        if (g.vaId == 1) {
            for (const SredstvoGrupe& x : sredstva)
                if (!poreskaStavka(znanje, lngZoosId, d, x.osId, n++)) return false;
        } else if (!grupnaStavka(znanje, lngZoosId, d, g, sredstva, plata, n)) {
            return false;
        }
    }
    return true;
}

// Runs `radi` in one transaction, whole or nothing; a failure reported once.
bool uTransakciji(const char* clan, const std::function<bool()>& radi) {
    try {
        Transakcija t;
        bool uspelo = false;
        try {
            uspelo = radi();
        } catch (const PrekidObracuna&) {
        }
        if (!uspelo) {
            t.Odbaci();
            return false;
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorObracuna, QLatin1String(clan));
        return false;
    }
}

}  // namespace

bool clsZOOS_BUS::FormirajStavkePoreskogObracuna(int lngZoosId) {
    return uTransakciji("FormirajStavkePoreskogObracuna", [&] { return poreskeStavke(lngZoosId); });
}

bool clsZOOS_BUS::FormirajStavkuPoreskogObracuna(int lngZoosId, const QDateTime& dtDatum,
                                                 int lngOsId, int lngRbr) {
    return uTransakciji("FormirajStavkuPoreskogObracuna", [&] {
        return poreskaStavka(poreskoZnanje(lngOsId), lngZoosId, dtDatum.date(), lngOsId, lngRbr);
    });
}

double clsZOOS_BUS::FormirajGrupnuStavkuPoreskogObracuna(int /*lngZoosId*/,
                                                         const QDateTime& dtDatum, int lngOsId) {
    try {
        return grupnaVrednost(poreskoZnanje(lngOsId), dtDatum.date(), lngOsId);
    } catch (const PrekidObracuna&) {
        return 0;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorObracuna, S("FormirajGrupnuStavkuPoreskogObracuna"));
        return 0;
    }
}

bool clsZOOS_BUS::NapraviStavkePoreskogObracuna(int lngZoosId) {
    return uTransakciji("NapraviStavkePoreskogObracuna", [&] {
        return clsSOOS_DAL().BrisiStavkeObracuna(lngZoosId) && poreskeStavke(lngZoosId);
    });
}

int clsZOOS_BUS::DodajPoreskiObracun(const ZaglavljeObracunaOS& z, bool blnFormiraj) {
    int id = 0;
    const bool ok = uTransakciji("DodajPoreskiObracun", [&] {
        id = Dodaj(z, false, true);
        return id > 0 && (!blnFormiraj || poreskeStavke(id));
    });
    return ok ? id : 0;
}

#undef S

}  // namespace zorel
