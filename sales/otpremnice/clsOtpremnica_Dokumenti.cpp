// The documents made from a delivery note: the invoice's lines (the note linked) and the storno
// goods receipt, each written whole or not at all.
#include "sales/otpremnice/clsOtpremnica.h"

#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsRoba.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/prijemnice/clsZak.h"

namespace zorel {

using namespace modStandardneFunkcije;

namespace {

const QString kIzvorDokumentaOtp = QStringLiteral("BUS.Otpremnica");

QString tOtpDok(const char* t) { return QString::fromUtf8(t); }

// The value passes through a double and loses any fraction: 3.9 gives 3.
int ceoOtpDok(const RecordSet& rs, const char* kolona) {
    return int(DajBrojPolja(rs.value(QLatin1String(kolona))));
}

}  // namespace

bool clsOtpremnica::UpisiStavkeRacuna(int lngZoId, int lngZirId, bool povezati) {
    try {
        Transakcija t;
        if (!IzlistajStavke(lngZoId)) throw Greska(kIzvorDokumentaOtp, tOtpDok("Si_Otp"));
        clsRoba roba;
        // The clone gives the loop its own cursor, so another read into rsSlista does not disturb
        // it.
        for (RecordSet st = rsSlista.Clone(); !st.Eof(); st.MoveNext()) {
            const int robId = ceoOtpDok(st, "Rob_Id");
            if (!roba.PostaviSvojstva(robId)) throw Greska(kIzvorDokumentaOtp, tOtpDok("Roba"));
            // A new object for each line, so nothing set for the previous article carries over.
            clsSir sir;
            if (!sir.PostaviInicijalneVrednosti(lngZirId))
                throw Greska(kIzvorDokumentaOtp, tOtpDok("Si_Rac"));
            sir.lngRobId = robId;
            // The rate is the article's present one from PostaviSvojstva, not the Por_Id stored on
            // the note's line.
            sir.lngPorId = roba.lngPorId;
            sir.lngRedBr = ceoOtpDok(st, "So_Red_Br");
            sir.dblKolicina = DajBrojPolja(st.value(tOtpDok("So_Kolicina")));
            sir.dblCena = DajBrojPolja(st.value(tOtpDok("So_Prod_Cena")));
            sir.dblRabat = DajBrojPolja(st.value(tOtpDok("So_Rabat")));
            // The discount comes off before tax. 10 pieces at 200 with 5 % discount give a base of
            // 1900; at a 20 % rate the tax is 380 and the line's value 2280. A negative rate
            // counts as 0.
            const double osnovica = sir.dblKolicina * (100 - sir.dblRabat) / 100 * sir.dblCena;
            sir.dblPorez = osnovica * std::max(0.0, roba.dblStopa) / 100;
            sir.dblVrednost = osnovica + sir.dblPorez;
            if (sir.Dodaj(lngZirId) <= 0)
                throw Greska(kIzvorDokumentaOtp, tOtpDok("Stavka ra~una nije dodata."));
        }
        // Only an untied note is linked: a second workstation's invoice of it is refused.
        if (povezati &&
            Sql::izvrsi(modBaza::cnBaza(),
                        tOtpDok("UPDATE Zi_Otp SET Zir_Id = :Zir WHERE Zo_Id = :Zo AND Zir_Id IS "
                                "NULL"),
                        {{tOtpDok("Zir"), lngZirId}, {tOtpDok("Zo"), lngZoId}}) != 1)
            throw Greska(kIzvorDokumentaOtp, tOtpDok("Ova otpremnica je ve} fakturisana!"));
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorDokumentaOtp, tOtpDok("NapraviRacun"));
        // The header the dialog saved goes too: no invoice without its lines.
        clsZir().Brisi(lngZirId);
        return false;
    }
}

int clsOtpremnica::IskopirajOtpremnicuUStornoPrijemnicu(int lngZoId) {
    if (lngZoId <= 0) return 0;
    Vidi(lngZoId);
    if (!ImaTekuciSlog(rsZJedno)) return 0;
    // The header is kept in a clone, apart from rsZJedno, which any later Vidi replaces.
    const RecordSet z = rsZJedno.Clone();
    try {
        Transakcija t;
        clsZak zak;
        bool inostrana = false;
        if (!zak.PostaviInicijalneVrednosti(inostrana))
            throw Greska(kIzvorDokumentaOtp, tOtpDok("Zu_Pri"));
        // The receipt's partner is the note's buyer, since the goods come back from there;
        // negative ids become 0.
        zak.lngPlId = std::max(0, ceoOtpDok(z, "Pl_Id"));
        zak.lngFlId = std::max(0, ceoOtpDok(z, "Fl_Id"));
        zak.lngPlIdProizvodjac = 0;
        zak.lngZlgId = ceoOtpDok(z, "Zlg_Id");
        zak.lngMagId = 0;
        zak.strBrdok = DajTekstPolja(z.value(tOtpDok("Zo_Br_Dok")));
        zak.datDatum = DajDatumPolja(z.value(tOtpDok("Zo_Datum")));
        zak.datDatumPrijema = zak.datDatum;
        zak.dblVrednost = DajBrojPolja(z.value(tOtpDok("Nabavna_Vrednost")));
        zak.strNapomena = DajTekstPolja(z.value(tOtpDok("Zo_Napomena")));
        zak.blnPDV = true;
        int zupId = zak.Dodaj();
        if (zupId <= 0) throw Greska(kIzvorDokumentaOtp, tOtpDok("Prijemnica nije dodata."));
        if (!IzlistajStavke(lngZoId)) throw Greska(kIzvorDokumentaOtp, tOtpDok("Si_Otp"));
        for (RecordSet st = rsSlista.Clone(); !st.Eof(); st.MoveNext()) {
            const double cena = DajBrojPolja(st.value(tOtpDok("So_Prod_Cena")));
            const double rabat = DajBrojPolja(st.value(tOtpDok("So_Rabat")));
            clsSak sak;
            if (!sak.PostaviInicijalneVrednosti(zupId))
                throw Greska(kIzvorDokumentaOtp, tOtpDok("Su_Pri"));
            sak.lngZupId = zupId;
            sak.lngRobId = ceoOtpDok(st, "Rob_Id");
            sak.lngPorId = ceoOtpDok(st, "Por_Id");
            sak.lngRedBr = ceoOtpDok(st, "So_Red_Br");
            // Only the quantity changes sign; the prices stay positive. 10 pieces at 200 with 5 %
            // discount become -10 at a net 190, so the line's value is -1900.
            sak.dblKolicina = -DajBrojPolja(st.value(tOtpDok("So_Kolicina")));
            sak.dblNabCen = cena;
            sak.dblNetoCen = (100 - rabat) * cena / 100;
            sak.dblRabat = rabat;
            sak.dblProdCen = cena;
            sak.dblVrednost = sak.dblKolicina * sak.dblNetoCen;
            const int supId = sak.Dodaj(zupId);
            // The line is added and then saved once more through Izmeni, which must answer with
            // the same id. Any other answer gives up the whole receipt, header included.
            if (supId <= 0 || sak.Izmeni(supId) != supId)
                throw Greska(kIzvorDokumentaOtp, tOtpDok("Stavka prijemnice nije dodata."));
        }
        t.Potvrdi();
        return zupId;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorDokumentaOtp,
                                tOtpDok("IskopirajOtpremnicuUStornoPrijemnicu"));
        return 0;
    }
}

int clsOtpremnica::StornirajIProknjizi(int lngZoId) {
    // Tells the two failures apart in the catch: still false means that no copy was made (0), true
    // that the posting or the mark failed (-1).
    bool napravljena = false;
    try {
        Transakcija t;
        // Storniraj opens a Transakcija of its own inside this one, so the copy it confirms still
        // depends on the outer Potvrdi.
        const int novi = Storniraj(lngZoId);
        if (novi <= 0) throw Greska(kIzvorDokumentaOtp, tOtpDok("Storniraj"));
        napravljena = true;
        // Proknjizi takes its argument by reference and may change it; novi keeps the id to
        // return.
        int storno = novi;
        if (!Proknjizi(storno)) throw Greska(kIzvorDokumentaOtp, tOtpDok("Proknjizi"));
        // Marks the source only if it is not marked yet, with null read as unmarked. A second
        // cancelling of the same note changes 0 rows, and its copy and posting are given up.
        if (Sql::izvrsi(modBaza::cnBaza(),
                        tOtpDok("UPDATE Zi_Otp SET Zo_Storno = 1 WHERE Zo_Id = :Zo AND "
                                "COALESCE(Zo_Storno, 0) = 0"),
                        {{tOtpDok("Zo"), lngZoId}}) != 1)
            throw Greska(kIzvorDokumentaOtp, tOtpDok("Zo_Storno"));
        t.Potvrdi();
        return novi;
    } catch (const std::exception&) {
        // Each step reported its own failure.
        return napravljena ? -1 : 0;
    }
}

bool clsOtpremnica::ImaStorno(int lngZoId) {
    // Counts the copies themselves and not the Zo_Storno mark, so a copy made by Storniraj and not
    // yet posted counts too.
    return Sql::skalar(modBaza::cnBaza(),
                       tOtpDok("SELECT COUNT(*) FROM Zi_Otp WHERE Zo_Id_Storniran = :Zo"),
                       {{tOtpDok("Zo"), lngZoId}})
               .toInt() > 0;
}

}  // namespace zorel
