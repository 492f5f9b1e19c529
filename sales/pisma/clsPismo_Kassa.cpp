// The cash discount: letters of kind "KSK" whose outgoing-invoice lines lower the invoices whose
// payments earned a discount, by percentage rules or by the pharmacy periods' amounts.
#include "sales/pisma/clsPismo.h"

#include "sales/izlazne/clsZir.h"
#include "sales/pisma/Pismo.h"

#include "core/Izbori.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/modFont.h"
#include "masterdata/klasifikacija/Clanovi.h"

#include <cmath>
#include <functional>
#include <optional>

namespace zorel {
namespace {

using klasifikacija::ceo;
using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajBrojPolja0;
using modStandardneFunkcije::DajDatumPolja;

const QString kIzvorKasse = QStringLiteral("BUS.Pisma");

// A candidate row as the calculations read it: amounts of the invoice to 11 decimals, the paid
// amounts in whole units (halves to even), Null as 0.
struct KandidatKasse {
    int zirId = 0, plId = 0, trId = 0, porId = 0;
    QDate datum, zadnjaUplata;
    double vrednost = 0, porez = 0, iznosKasse = 0, ukupnoPlaceno = 0, placenoUValuti = 0;
    double stopa = 0, iznos = 0, porezPrihoda = 0, prihodiRacuna = 0, prihodiStope = 0;

    // Calendar days from the invoice to the last payment; none without both dates.
    std::optional<qint64> dani() const {
        if (!datum.isValid() || !zadnjaUplata.isValid()) return std::nullopt;
        return datum.daysTo(zadnjaUplata);
    }
};

QDate danPolja(const RecordSet& rs, const char* kolona) {
    const QVariant v = rs.value(QLatin1String(kolona));
    if (v.isNull()) return {};
    const QDateTime d = DajDatumPolja(v);
    return d.isValid() && d.date().year() > 1899 ? d.date() : QDate();
}

double brojKasse(const RecordSet& rs, const char* kolona) {
    return DajBrojPolja(rs.value(QLatin1String(kolona)));
}

KandidatKasse procitajKandidata(const RecordSet& rs) {
    KandidatKasse k;
    k.zirId = klasifikacija::ceoPolja(rs, "Zir_Id");
    k.plId = klasifikacija::ceoPolja(rs, "Pl_Id");
    k.trId = klasifikacija::ceoPolja(rs, "Tr_Id");
    k.porId = klasifikacija::ceoPolja(rs, "Por_Id");
    k.datum = danPolja(rs, "Zir_Datum");
    k.zadnjaUplata = danPolja(rs, "Datum_Zadnje_Uplate");
    k.vrednost = brojKasse(rs, "Zir_Vrednost");
    k.porez = brojKasse(rs, "Zir_Porez");
    k.iznosKasse = brojKasse(rs, "Iznos_Kasse");
    k.ukupnoPlaceno = DajBrojPolja0(rs.value(s("Ukupno_Placeno")));
    k.placenoUValuti = DajBrojPolja0(rs.value(s("Placeno_U_Valuti")));
    k.stopa = brojKasse(rs, "Por_Stopa");
    k.iznos = brojKasse(rs, "Ip_Iznos");
    k.porezPrihoda = brojKasse(rs, "Ip_Porez");
    k.prihodiRacuna = brojKasse(rs, "Prihodi_Racuna");
    k.prihodiStope = brojKasse(rs, "Prihodi_Stope");
    return k;
}

double celih(double x) { return ZaokruziNaParno(x, 0); }

// The percentage of the first rule that the row's payments meet; none when no rule does. A
// rule with an empty percentage or range never matches.
std::optional<double> procenatPravila(RecordSet& pravila, const KandidatKasse& r, bool bezPdv) {
    for (pravila.MoveFirst(); !pravila.Eof(); pravila.MoveNext()) {
        const QVariant procenat = pravila.value(s("Ksk_Procenat"));
        const QVariant od = pravila.value(s("Ksk_Rok_Od"));
        const QVariant do_ = pravila.value(s("Ksk_Rok_Do"));
        if (procenat.isNull() || od.isNull() || do_.isNull()) continue;
        const double p = DajBrojPolja(procenat);
        if (modStandardneFunkcije::DajLogickoPolja(pravila.value(s("Ksk_Za_Valutu")))) {
            if (celih((100 - p) * r.vrednost / 100) <= r.placenoUValuti) return p;
            continue;
        }
        const std::optional<qint64> d = r.dani();
        if (!d || *d < DajBrojPolja0(od) || *d > DajBrojPolja0(do_)) continue;
        const double potrebno =
            bezPdv ? r.vrednost - p * (r.vrednost - r.porez) / 100 : (100 - p) * r.vrednost / 100;
        if (celih(potrebno) <= r.ukupnoPlaceno) return p;
    }
    return std::nullopt;
}

struct Period {
    double iznos = 0;
    int doDana = 0;
};

// The first pharmacy period that the row's payments fall in, the invoice needing at most its
// value less `umanjenje` (the period's own amount when none is given) paid.
std::optional<Period> periodKasse(RecordSet& periodi, const KandidatKasse& r,
                                  std::optional<double> umanjenje) {
    const std::optional<qint64> d = r.dani();
    if (!d) return std::nullopt;
    for (periodi.MoveFirst(); !periodi.Eof(); periodi.MoveNext()) {
        const QVariant od = periodi.value(s("Ksk_Rok_Od"));
        const QVariant do_ = periodi.value(s("Ksk_Rok_Do"));
        if (od.isNull() || do_.isNull()) continue;
        const int doDana = int(DajBrojPolja0(do_));
        if (*d < DajBrojPolja0(od) || *d > doDana) continue;
        const double iznos = DajBrojPolja(periodi.value(s("Iznos")));
        if (celih(r.vrednost - umanjenje.value_or(iznos)) <= r.ukupnoPlaceno)
            return Period{iznos, doDana};
    }
    return std::nullopt;
}

// The part of an amount of the whole (the invoice, or one rate of it) that falls on the row's
// revenue line: its share of the whole's revenue lines (all of it without such a sum).
double udeo(double celina, double prihodi, const KandidatKasse& r) {
    if (std::fabs(prihodi) < 1e-9) return celina;
    return celina * (r.iznos / prihodi);
}

// One run of a calculation: the candidate list read once, one guard over every letter and
// line it writes. A failing call has been reported by the member that made it; the guard then
// leaves nothing of the run.
class ObracunKasse {
  public:
    explicit ObracunKasse(clsPismo& pismo) : pismo_(pismo) {}

    // Set by a line's reader when its list could not be read (reported by the data layer): the
    // run stops there.
    QString greska_;

    // `linija` gives the line of a row (none: the row earns nothing); a letter is begun for
    // each buyer whose row earns one, unless the run adds to `pisId`.
    using Linija = std::function<std::optional<StavkaPismaIr>(const KandidatKasse&)>;
    void izvedi(const char* clan, int plId, int pisId, const Linija& linija,
                const std::function<bool(const KandidatKasse&)>& uzeti = {}) {
        RecordSet kandidati = pismo_.IzlistajRacuneZaObracunKasse(plId);
        if (!kandidati.IsOpen()) return;
        try {
            Transakcija t;
            if (!uradi(kandidati, pisId, linija, uzeti)) {
                t.Odbaci();
                return;
            }
            t.Potvrdi();
        } catch (const std::exception& e) {
            modOpsti::PrijaviGresku(e, kIzvorKasse, QLatin1String(clan));
        }
    }

  private:
    bool uradi(RecordSet& kandidati, int pisId, const Linija& linija,
               const std::function<bool(const KandidatKasse&)>& uzeti) {
        int kupac = 0;
        int pismo = pisId;
        std::optional<int> vrsta;
        for (kandidati.MoveFirst(); !kandidati.Eof(); kandidati.MoveNext()) {
            const KandidatKasse r = procitajKandidata(kandidati);
            if (uzeti && !uzeti(r)) continue;
            std::optional<StavkaPismaIr> l = linija(r);
            if (!greska_.isEmpty()) return false;
            if (!l) continue;
            if (pisId <= 0 && r.plId != kupac) {
                if (!vrsta) {
                    const int v = pismo_.DajIdVrste(s("KSK"));
                    if (v == 0) return false;
                    vrsta = v > 0 ? v : 0;
                }
                pismo = novoPismo(r.plId, *vrsta);
                if (pismo <= 0) return false;
                kupac = r.plId;
            }
            l->pisId = pismo;
            l->zirId = r.zirId;
            l->trId = r.trId;
            l->porId = r.porId;
            if (pismo_.DodajIr(*l) <= 0) return false;
        }
        return true;
    }

    // The letter of a buyer, numbered after the firm's letters of this year: the add takes the
    // ordinal and its number ("7/2026") under the numbering lock, within the run's guard.
    int novoPismo(int plId, int vrsta) {
        const QDate danas = Sat::danas();
        Pismo p;
        p.komId = sesija().lngKomId;
        p.plId = plId;
        p.vkpId = vrsta;
        p.flIdOdgovornoLice = odgovornoLice();
        p.redBr = RedniBroj::Sledeci(clsPismo::OpsegRednogBroja(danas.year()));
        p.brDok = clsPismo::BrojPoRednom(p.redBr, danas.year());
        p.datum = p.datumKnjizenja = p.valuta = danas.startOfDay();
        p.opis = modFont::WinUUnicode(modFont::YuUWin(
            s("Obave{tavamo Vas da smo Vam zbog redovnosti pla}anja odobrili kassas konto.")));
        p.napomena = modFont::WinUUnicode(modFont::YuUWin(s("Molimo za saglasnost knji`enja.")));
        return pismo_.Dodaj(p);
    }

    // The natural person of the signed-in user's record; none when it has none.
    int odgovornoLice() {
        if (!odgovorno_) {
            clsKorisnik_BUS k;
            odgovorno_ = k.Vidi(sesija().lngKorId) && klasifikacija::imaRedova(k.rsJedan)
                             ? klasifikacija::ceoPolja(k.rsJedan, "Fl_Id")
                             : 0;
        }
        return *odgovorno_;
    }

    clsPismo& pismo_;
    std::optional<int> odgovorno_;
};

StavkaPismaIr linijaKasse(double iznos, double porez, int kassa) {
    StavkaPismaIr l;
    l.iznos = iznos;
    l.porez = porez;
    l.kassa = kassa;
    return l;
}

// A pharmacy line: amount -a, its tax at the line's rate.
StavkaPismaIr linijaPerioda(double a, const KandidatKasse& r, int doDana) {
    return linijaKasse(-a, r.stopa * (-a) / (100 + r.stopa), doDana);
}

}  // namespace

RecordSet clsPismo::IzlistajRacuneZaObracunKasse(int plId) {
    return dba_.RunSPReturnRS(s("s_Pisma_Lista_Racuna_Za_Obracun_Kasse"),
                              {parametri::firma(), ceo("@PlId", plId)});
}

int clsPismo::ObracunajKassu() {
    ObracunKasse o(*this);
    const bool bezPdv = sesija().blnKassaBezPDV;
    o.izvedi("ObracunajKassu", 0, 0, [&](const KandidatKasse& r) -> std::optional<StavkaPismaIr> {
        clsZir z;
        z.IzlistajKasse(sesija().lngKomId, 0, r.zirId);
        if (!z.rsKasse.IsOpen()) {
            o.greska_ = s("IzlistajKasse");
            return std::nullopt;
        }
        const std::optional<double> p = procenatPravila(z.rsKasse, r, bezPdv);
        if (!p) return std::nullopt;
        if (bezPdv) {
            const double iznos = -*p * (r.iznos - r.porezPrihoda) / 100;
            return linijaKasse(iznos, r.stopa * iznos / (100 + r.stopa), 0);
        }
        return linijaKasse(-*p * r.iznos / 100, -*p * r.porezPrihoda / 100, 0);
    });
    return 0;
}

int clsPismo::ObracunajKassu_FARM() {
    ObracunKasse o(*this);
    o.izvedi("ObracunajKassu_FARM", 0, 0,
             [&](const KandidatKasse& r) -> std::optional<StavkaPismaIr> {
                 clsZir z;
                 z.IzlistajKassuZaStampu_FARM(r.zirId);
                 if (!z.rsKasse.IsOpen()) {
                     o.greska_ = s("IzlistajKassuZaStampu_FARM");
                     return std::nullopt;
                 }
                 const std::optional<Period> p = periodKasse(z.rsKasse, r, std::nullopt);
                 if (!p) return std::nullopt;
                 return linijaPerioda(udeo(p->iznos, r.prihodiRacuna, r), r, p->doDana);
             });
    return 0;
}

int clsPismo::ObracunajPojedinacnuKassu_FARM(int plId, int pisId, const QDate& od,
                                             const QDate& doDana) {
    // Without a buyer or a letter the lines would have nowhere to go (or come from every buyer).
    if (plId <= 0 || pisId <= 0) return 0;
    ObracunKasse o(*this);
    o.izvedi(
        "ObracunajPojedinacnuKassu_FARM", plId, pisId,
        [&](const KandidatKasse& r) -> std::optional<StavkaPismaIr> {
            clsZir z;
            z.IzlistajKassuZaObracun_FARM(r.zirId, r.porId);
            if (!z.rsKasse.IsOpen()) {
                o.greska_ = s("IzlistajKassuZaObracun_FARM");
                return std::nullopt;
            }
            const std::optional<Period> p = periodKasse(z.rsKasse, r, r.iznosKasse);
            if (!p) return std::nullopt;
            return linijaPerioda(udeo(p->iznos, r.prihodiStope, r), r, p->doDana);
        },
        [&](const KandidatKasse& r) {
            return r.datum.isValid() && (!od.isValid() || r.datum >= od) &&
                   (!doDana.isValid() || r.datum <= doDana);
        });
    return 0;
}

}  // namespace zorel
