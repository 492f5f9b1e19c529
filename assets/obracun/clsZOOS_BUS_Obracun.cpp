// The straight-line run of the accounting book: from the end of each asset's latest line (or
// the start of the calculation's year, or its acquisition) to the calculation's month, following
// the asset's activities of the period.
#include "assets/aktivnosti/clsAktivnosti_OS.h"
#include "assets/obracun/clsSOOS_DAL.h"
#include "assets/obracun/clsZOOS_BUS.h"
#include "assets/os/clsOS_BUS.h"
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
    return s;
}

struct AktivnostZaObracun {
    QDate datum;
    double vrednost = 0, kolicina = 0;
    bool izvorAmortizuje = false;
    std::optional<bool> ponorAmortizuje;  // none: no status after it, or its flag empty
    bool nabavna = false, amortizacija = false, smanjuje = false;
};

AktivnostZaObracun aktivnostIzReda(const RecordSet& r) {
    AktivnostZaObracun x;
    x.datum = danReda(r, "Aos_Datum");
    x.vrednost = brojReda(r, "Aos_Vrednost");
    x.kolicina = brojReda(r, "Aos_Kolicina");
    x.izvorAmortizuje = oznakaReda(r, "Izvor_Amortizacija");
    const QVariant p = r.value(S("Ponor_Amortizacija"));
    if (!r.value(S("Stos_Id_Ponor")).isNull() && !p.isNull()) x.ponorAmortizuje = p.toBool();
    x.nabavna = oznakaReda(r, "Taos_Nabavna_Vrednost");
    x.amortizacija = oznakaReda(r, "Taos_Amortizacija");
    x.smanjuje = oznakaReda(r, "Taos_Smanjuje_Kolicinu");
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

// Asset osId's activities (0: every asset of the firm's), by asset; nullopt when the read failed.
std::optional<QHash<int, ListaAktivnostiOS>> aktivnostiSredstava(int osId) {
    clsAktivnosti_OS a;
    a.IzlistajZaObracun(osId);
    RecordSet& r = a.rsLista;
    if (!r.IsOpen()) return std::nullopt;
    QHash<int, ListaAktivnostiOS> v;
    const int iOs = r.indeksPolja(S("Os_Id"));
    for (r.MoveFirst(); !r.Eof(); r.MoveNext())
        v[r.value(iOs).toInt()].push_back(aktivnostIzReda(r));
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

// The share of one activity, |Aos_Kolicina| of the row's quantity.
void udeoAktivnosti(TokObracuna& t, double kolicinaReda, int aosId) {
    clsAktivnosti_OS a;
    a.Vidi(aosId);
    const double k =
        a.rsJedno.IsOpen() && !a.rsJedno.Eof() ? std::fabs(brojReda(a.rsJedno, "Aos_Kolicina")) : 0;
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
    bool izReda = false;  // the values come from the row itself ("BREM", no activity)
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
                 int lngOsId, int lngRbr, int lngAosId, const Predznanje* pre) {
    TokObracuna t;
    t.pocetak = p.pocetak;
    const auto stanje = pre ? pre->stanja.find(p.pocetak) : decltype(pre->stanja.cend())();
    if (p.izReda) {
        t.p = r.nabavna;
        t.w = r.otpisana;
        t.q = r.kolicina;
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
        if (!os.Vidi(lngOsId, t.pocetak.startOfDay(), r.ojId)) return false;
        t.p = brojReda(os.rsJedno, "Nabavna_Vrednost");
        t.w = brojReda(os.rsJedno, "Otpisana_Vrednost");
        t.q = brojReda(os.rsJedno, "Kolicina");
    }
    if (lngAosId > 0) udeoAktivnosti(t, r.kolicina, lngAosId);
    StavkaObracunaOS s = obracunajStavku(t, p.stopa, r.kolicina, d, p.akt, false);
    s.lngOsId = lngOsId;
    s.lngOjId = r.ojId;
    s.lngRbr = lngRbr;
    return clsSOOS_DAL().Dodaj(lngZoosId, s) > 0;
}

}  // namespace

bool clsZOOS_BUS::FormirajStavkuObracuna(RecordSet& rsLista, int lngZoosId,
                                         const QDateTime& dtDatum, int lngOsId, int lngRbr,
                                         int lngAosId) {
    const QDate d = dtDatum.date();
    const SredstvoZaObracun r = sredstvoIzReda(rsLista);
    const std::optional<QHash<int, ListaAktivnostiOS>> akt = aktivnostiSredstava(lngOsId);
    if (!akt) return false;
    const PocetakStavke p = pocetakStavke(r, lngOsId, d, akt->value(lngOsId), nullptr);
    if (p.bezStavke) return true;
    return upisiStavku(r, p, lngZoosId, d, lngOsId, lngRbr, lngAosId, nullptr);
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
    std::optional<QHash<int, ListaAktivnostiOS>> akt = aktivnostiSredstava(0);
    if (!akt) return false;
    pre.aktivnosti = std::move(*akt);
    struct Red {
        int osId;
        SredstvoZaObracun s;
        PocetakStavke p;
    };
    std::vector<Red> redovi;
    QHash<QDate, int> poDanu;
    const int iOs = r.indeksPolja(S("Os_Id"));
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        Red x{r.value(iOs).toInt(), sredstvoIzReda(r), {}};
        x.p = pocetakStavke(x.s, x.osId, d, pre.aktivnosti.value(x.osId), &pre);
        if (!x.p.bezStavke && !x.p.izReda) ++poDanu[x.p.pocetak];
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
                if (!os.Vidi(lngOsId, QDateTime(), 0)) return false;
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

#undef S

}  // namespace zorel
