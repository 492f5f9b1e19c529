// clsZir: the invoicing of delivery notes, the copy of an invoice into another firm and the
// consignment delivery note made from an invoice.
#include "core/Modalno.h"
#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/cenovnici/clsCenovnik.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "sales/izlazne/FakturisanjeRacuna.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"

#include <map>
#include <memory>
#include <optional>

namespace zorel {

using namespace modStandardneFunkcije;
#define S QStringLiteral

namespace {

int ceoPoljaZirKopiranje(const RecordSet& rs, const char* polje) {
    return int(DajBrojPolja(rs.value(QLatin1String(polje))));
}

// The price-list line of a buyer's article, read once per run; a failed read is not kept, so
// the next line of that article asks again.
struct CenaStavke {
    double cena = 0, rabat = 0;
};
class CeneStavki {
  public:
    const std::optional<CenaStavke>& daj(clsCenovnik& cenovnik, int zlgId, int plId, int robId) {
        const std::pair<int, int> kljuc{plId, robId};
        if (const auto it = cene_.find(kljuc); it != cene_.end()) return it->second;
        cenovnik.DajStavkuCenovnika(zlgId, plId, robId);
        const RecordSet& l = cenovnik.rsSlista;
        if (!l.IsOpen()) return neuspela_;
        std::optional<CenaStavke> c;
        if (ImaTekuciSlog(l))
            c = CenaStavke{DajBrojPolja(l.value(S("Sc_Cena"))),
                           DajBrojPolja(l.value(S("Sc_Rabat")))};
        return cene_.emplace(kljuc, c).first->second;
    }

  private:
    std::map<std::pair<int, int>, std::optional<CenaStavke>> cene_;
    const std::optional<CenaStavke> neuspela_;  // always empty
};

// The active firm switched for a while and its shared record loaded; on every path the firm
// comes back first, then its record.
struct PonovoUcitajFirmu {
    ~PonovoUcitajFirmu() { clsKomitent::deljeni().Vidi(sesija().lngKomId); }
};
class DrugaFirma {
  public:
    explicit DrugaFirma(int komId) : firma_(sesija().lngKomId, komId) {
        clsKomitent::deljeni().Vidi(komId);
    }

  private:
    PonovoUcitajFirmu ucitaj_;
    ZadrziVrednost<int> firma_;
};

}  // namespace

void clsZir::MesecnoFakturisanjeZaPekare(const UlazPekare& u) {
    using namespace fakturisanje;
    try {
        const Firma f = firma();
        const int zlgId = u.zlgId;
        const QDate od = u.od, doDana = u.doDana, datum = u.datum;
        const int trId = u.trId;

        clsOtpremnica otp;
        if (!otp.IzlistajZaFakturisanje(od, doDana)) return;
        const QString osnov = S("Otpremnice od ") + od.toString(S("dd.MM.yyyy")) + S(" do ") +
                              doDana.toString(S("dd.MM.yyyy"));
        Artikli artikli;
        clsCenovnik cenovnik;
        CeneStavki cene;
        RecordSet rs = otp.rsZlista.Clone();
        while (!rs.Eof()) {
            // One invoice per buyer and business unit: the rows of the group follow each other.
            const int plId = ceoPoljaZirKopiranje(rs, "Pl_Id");
            const int pjId = std::max(0, ceoPoljaZirKopiranje(rs, "Pj_Id_Kupca"));
            std::vector<RecordSet::Bookmark> grupa;
            for (; !rs.Eof() && ceoPoljaZirKopiranje(rs, "Pl_Id") == plId &&
                   std::max(0, ceoPoljaZirKopiranje(rs, "Pj_Id_Kupca")) == pjId;
                 rs.MoveNext())
                grupa.push_back(rs.bookmark());
            // Notes without a legal-person buyer are not invoiced.
            if (plId <= 0) continue;

            PostaviInicijalneVrednosti(false);
            const QDateTime d(datum, QTime(0, 0));
            datDatum = d;
            datValuta = d.addDays(7);
            datDPO = d;
            lngPlId = plId;
            lngPjIdKupca = pjId;
            lngTrId = trId;
            lngZlgId = zlgId;
            lngUgoId = 0;
            lngNplId = 1;
            blnImaPorez = f.pdv;
            strOsnov = osnov;
            lngFlIdVozac = DajZadnjegVozaca(plId);
            upisiRacun(*this, [&](int zirId, clsSir& sir) {
                RecordSet r = otp.rsZlista.Clone();
                int zoIdDo = 0;
                int redBr = 0;
                for (RecordSet::Bookmark b : grupa) {
                    r.setBookmark(b);
                    const ArtikalRacuna& a = artikli.daj(ceoPoljaZirKopiranje(r, "Rob_Id"));
                    double cena = a.cena;
                    double rabat = DajBrojPolja(r.value(S("Pl_Rabat")));
                    if (const std::optional<CenaStavke>& c =
                            cene.daj(cenovnik, zlgId, plId, a.robId)) {
                        cena = c->cena;
                        rabat = c->rabat;
                    }
                    dodajStavku(
                        sir, zirId, a, ++redBr, QString(),
                        DajBrojPolja(r.value(S("Kolicina"))) - DajBrojPolja(r.value(S("Vraceno"))),
                        cena, rabat);
                    zoIdDo = std::max(zoIdDo, ceoPoljaZirKopiranje(r, "Zo_Id_Do"));
                }
                // The notes billed here are left out of later runs.
                otp.PoveziFakturisane(od, doDana, plId, pjId, zoIdDo, zirId);
            });
        }
    } catch (const std::exception& e) {
        prijavi(e);
    }
}

int clsZir::KopiranjeRacunaZaDrugogKomitenta(int lngZirId, int komId) {
    // A cancelled choice copies nothing.
    if (lngZirId <= 0 || komId <= 0) return 0;
    try {
        // The source, read in its own firm.
        if (!PostaviSvojstva(lngZirId)) throw Greska(S("Zi_Rac"), S("PostaviSvojstva"));
        clsSir izvor;
        izvor.NapuniListu(lngZirId);
        const RecordSet stavke = izvor.rsLista.Clone();

        DrugaFirma druga(komId);
        Transakcija t;
        lngZlgId = modLager::DajPodrazumevaniZlgId({}, false).toInt();
        if (lngZlgId <= 0) throw Greska(S("Zi_Rac"), S("DajPodrazumevaniZlgId"));
        lngTrId = 0;
        const RecordSet& firma = clsKomitent::deljeni().rsJedno;
        if (ImaTekuciSlog(firma)) {
            clsTekuciRacun racuni;
            racuni.Izlistaj(ceoPoljaZirKopiranje(firma, "Pl_Id"), 0);
            if (racuni.rsLista.IsOpen() && racuni.rsLista.RecordCount() > 0)
                lngTrId = ceoPoljaZirKopiranje(racuni.rsLista.Clone(), "Tr_Id");
        }
        // The copy starts unposted: nothing of it was issued in the target firm.
        blnKnj = false;
        blnKnjFin = false;
        // The carried number stands as a proposal, as the ordinal does: one the target firm
        // already has gives way to its next free number.
        strPredlozeniBrdok = strBrdok;
        blnBrojPoLageru = false;
        const int id = Dodaj();
        if (id == 0) return 0;
        if (id < 0) throw Greska(S("Zi_Rac"), S("Dodaj"));
        for (RecordSet s = stavke.Clone(); !s.Eof(); s.MoveNext()) {
            clsRoba roba;
            if (!roba.PostaviSvojstva(ceoPoljaZirKopiranje(s, "Rob_Id"), false))
                throw Greska(S("Roba"), S("PostaviSvojstva"));
            int robId = roba.DajRobIdPoSifri(roba.strSifra, false, 0);
            if (robId <= 0) {
                roba.lngFlId = 0;
                roba.lngGrupId = 0;
                roba.lngKonId = 0;
                robId = roba.Dodaj(false);
            }
            if (robId <= 0) {
                modOpsti::PrikaziPoruku(
                    2, 2, S("Roba"),
                    S("Roba ") + roba.strSifra + S(" : ") + roba.strNaziv + S(" ne postoji !"));
                continue;
            }
            clsSir sir;
            if (!sir.PostaviSvojstva(ceoPoljaZirKopiranje(s, "Sir_Id")))
                throw Greska(S("Si_Rac"), S("PostaviSvojstva"));
            sir.lngRobId = robId;
            if (sir.Dodaj(id) <= 0) throw Greska(S("Si_Rac"), S("Dodaj"));
        }
        t.Potvrdi();
        return id;
    } catch (const std::exception&) {
        modOpsti::PrikaziPoruku(2, 2, S("IR"), S("Ra~un nije uspe{no iskopiran."));
        return -1;
    }
}

}  // namespace zorel

#undef S
