#include "sales/otpremnice/StavkeOtpremnice.h"

#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "masterdata/cenovnici/clsCenovnik.h"

namespace zorel::sales::otpremnice {

namespace {
using namespace modStandardneFunkcije;

QVariant poljeOtp(const RecordSet& rs, const char* p) {
    const QString ime = QLatin1String(p);
    return rs.indeksPolja(ime) < 0 ? QVariant() : rs.value(ime);
}
QString tekstOtpStavke(const RecordSet& rs, const char* p) {
    return DajTekstPolja(poljeOtp(rs, p)).trimmed();
}
int logickoOtp(const RecordSet& rs, const char* p) {
    return DajLogickoPolja(poljeOtp(rs, p)) ? -1 : 0;
}
}  // namespace

modRs::KolonaGrida KolonaOtp(const char* polje, const char* naslov, int sirina, int poravnanje,
                             const QString& format) {
    modRs::KolonaGrida k;
    k.polje = QLatin1String(polje);
    k.naslov = QLatin1String(naslov);
    k.sirina = sirina;
    k.poravnanje = poravnanje;
    k.format = format;
    return k;
}

CenaStavkeOtpremnice CenaNoveStavke(int zlgId, int plId, int robId, bool zlgProdCen, double prodCen,
                                    double robCena) {
    clsCenovnik c;
    c.DajStavkuCenovnika(zlgId, plId > 0 ? plId : 0, robId);
    if (c.rsSlista.IsOpen() && !c.rsSlista.Eof())
        return {DajBrojPolja(c.rsSlista.value(s("Sc_Cena"))),
                DajBrojPolja(c.rsSlista.value(s("Sc_Rabat")))};
    return {zlgProdCen ? prodCen : robCena, 0};
}

RecordSet NoviSkupZaglavlja() {
    return RecordSet::napravi({{s("Zo_ID"), AdoTip::adInteger, 4},
                               {s("Zlg_ID"), AdoTip::adInteger, 4},
                               {s("Mag_ID"), AdoTip::adInteger, 4},
                               {s("Pl_ID"), AdoTip::adInteger, 4},
                               {s("Fl_ID"), AdoTip::adInteger, 4},
                               {s("Zo_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zo_Br_Dok"), AdoTip::adVarWChar, 15},
                               {s("Zlg_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Mag_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Pl_Naziv"), AdoTip::adVarWChar, 150},
                               {s("Pl_Adresa"), AdoTip::adVarWChar, 70},
                               {s("Fl_Naziv"), AdoTip::adVarWChar, 150},
                               {s("Kupac"), AdoTip::adVarWChar, 150},
                               {s("Primalac"), AdoTip::adVarWChar, 150},
                               {s("Zo_Datum"), AdoTip::adDate, 8},
                               {s("Nabavna_Vrednost"), AdoTip::adDouble, 8},
                               {s("Zo_Vrednost"), AdoTip::adDouble, 8},
                               {s("Zipor_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zir_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zo_Proknjizeno_Rob"), AdoTip::adBoolean, 1},
                               {s("Zo_Proknjizeno_Fin"), AdoTip::adBoolean, 1},
                               {s("Zo_Storno"), AdoTip::adBoolean, 1},
                               {s("Zlg_Prod_Cen"), AdoTip::adBoolean, 1},
                               {s("Pj_Kupca_Red_Br"), AdoTip::adInteger, 4},
                               {s("Pj_Naziv"), AdoTip::adVarWChar, 150},
                               {s("Komision"), AdoTip::adVarWChar, 70}});
}

void DodajZaglavlje(const RecordSet& z, RecordSet& u) {
    const QString pl = tekstOtpStavke(z, "Pl_Naziv");
    const QString kupac = pl.isEmpty() ? tekstOtpStavke(z, "Fl_Naziv") : pl;
    const auto v = [&](const char* p) { return poljeOtp(z, p); };
    const auto t = [&](const char* p) { return DajTekstPolja(v(p)); };
    u.dodajRed({v("Zo_Id"),
                v("Zlg_Id"),
                v("Mag_Id"),
                v("Pl_Id"),
                v("Fl_Id"),
                v("Zo_Red_Br"),
                t("Zo_Br_Dok"),
                t("Zlg_Naziv"),
                t("Mag_NAZIV"),
                t("Pl_Naziv"),
                t("Pl_Adresa"),
                t("Fl_Naziv"),
                kupac,
                t("Primalac"),
                v("Zo_Datum"),
                DajBrojPolja(v("Nabavna_Vrednost")),
                DajBrojPolja(v("Vrednost")),
                v("Zipor_Red_Br"),
                v("Zir_Red_Br"),
                logickoOtp(z, "Zo_Proknjizeno_Rob"),
                logickoOtp(z, "Zo_Proknjizeno_Fin"),
                logickoOtp(z, "Zo_Storno"),
                logickoOtp(z, "Zlg_Prod_Cen"),
                v("Pj_Red_Br"),
                t("Pj_Naziv"),
                t("Komision")});
}

RecordSet NoviSkupStavki() {
    return RecordSet::napravi({{s("So_ID"), AdoTip::adInteger, 4},
                               {s("Rob_ID"), AdoTip::adInteger, 4},
                               {s("So_Red_Br"), AdoTip::adInteger, 4},
                               {s("Rob_Sifra"), AdoTip::adVarWChar, 5},
                               {s("Rob_Naziv"), AdoTip::adVarWChar, 250},
                               {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                               {s("So_Kolicina"), AdoTip::adDouble, 8},
                               {s("So_Pros_Cena"), AdoTip::adDouble, 8},
                               {s("So_Prod_Cena"), AdoTip::adDouble, 8},
                               {s("So_Rabat"), AdoTip::adDouble, 8},
                               {s("So_Vrednost"), AdoTip::adDouble, 8},
                               {s("Por_Stopa"), AdoTip::adDouble, 8},
                               {s("Porez"), AdoTip::adDouble, 8},
                               {s("Sb_Broj"), AdoTip::adVarWChar, 100}});
}

QString NazivSaBarKodom(const QString& naziv, const QString& barKod, const QString& isbn,
                        bool izmena) {
    QString n = naziv;
    if (!barKod.trimmed().isEmpty())
        n += (izmena ? s(" (Bar-kod:") : s(" (")) + barKod + QLatin1Char(')');
    if (!isbn.trimmed().isEmpty())
        n += izmena ? QString(s(", (ISBN:") + isbn + QLatin1Char(')'))
                    : QString(s(", ISBN:") + isbn);
    return n;
}

void DodajStavku(const RecordSet& l, RecordSet& u, NazivRobe vrsta) {
    const auto v = [&](const char* p) { return poljeOtp(l, p); };
    const auto b = [&](const char* p) { return DajBrojPolja(v(p)); };
    QString naziv = DajTekstPolja(v("Rob_NAZIV"));
    const QString dob = tekstOtpStavke(l, "Rob_Sifra_Dob");
    if (vrsta != NazivRobe::Dobavljac)
        naziv = NazivSaBarKodom(naziv, DajTekstPolja(v("Rob_Bar_Kod")),
                                DajTekstPolja(v("Knj_ISBN")), vrsta == NazivRobe::BarKodIzmena);
    else if (!dob.isEmpty() && sesija().strTipIR.toUpper() != QLatin1String("KRESIN"))
        naziv += QLatin1Char(':') + dob;
    u.dodajRed({v("So_Id"), v("Rob_Id"), v("So_Red_Br"), DajTekstPolja(v("Rob_Sifra")), naziv,
                DajTekstPolja(v("Jm_Oznaka")), b("So_Kolicina"), b("So_Pros_Cena"),
                b("So_Prod_Cena"), b("So_Rabat"), b("So_Vrednost"), b("Por_Stopa"),
                b("So_Vrednost") * b("Por_Stopa") / 100, DajTekstPolja(v("Sb_Broj"))});
}

}  // namespace zorel::sales::otpremnice
