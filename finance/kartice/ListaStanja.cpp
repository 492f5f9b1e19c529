/*
 * Turns the balance rows that clsPLStanje loads into a display list, and words the two captions
 * that go with it. Napravi has cls run its query first, then walks cls.rsLista once, dropping rows
 * by sign and by closing state before it builds the name and adds a row to a fresh RecordSet. The
 * captions depend on their arguments alone.
 */
#include "finance/kartice/ListaStanja.h"

#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

#include <cmath>
#include "data/Tekst.h"

namespace zorel::ListaStanja {
namespace {

// The order here is a contract with Napravi, which fills rows by position: a column added or moved
// here needs the same change in its dodajRed call.
RecordSet praznaListaStanja() {
    const auto t = [](const char* ime, int tip, int velicina) {
        return PoljeDefinicija{QLatin1String(ime), tip, velicina};
    };
    using namespace AdoTip;
    return RecordSet::napravi(
        {t("Pl_Id", adInteger, 4), t("Mes_Id", adInteger, 4), t("Sifra", adVarWChar, 5),
         t("Stara_Sifra", adVarWChar, 50), t("Naziv", adVarWChar, 200),
         t("Mes_Naziv", adVarWChar, 70), t("Adresa", adVarWChar, 70),
         t("Val_Oznaka", adVarWChar, 10), t("Donos", adDouble, 8), t("Duguje", adDouble, 8),
         t("Potrazuje", adDouble, 8), t("Stanje", adDouble, 8), t("Zadnji_Datum", adDate, 8),
         t("Broj_Faktura", adInteger, 4), t("Fl_Id", adInteger, 4)});
}

QString tekstListaStanja(const QVariant& v) {
    return modFont::WinUUnicode(modStandardneFunkcije::DajTekstPolja(v));
}

// Two amounts rounded to the cent are equal within half a cent.
bool jednakoListaStanja(double a, double b) { return std::abs(a - b) < 0.005; }

}  // namespace

// Works on cls.rsLista by reference, so the caller's list is refilled and its cursor ends past the
// last row.
RecordSet Napravi(clsPLStanje& cls, const Postavke& p) {
    const ArgumentiStanja& a = p.argumenti;
    cls.NapuniListu(a);
    RecordSet z = praznaListaStanja();
    RecordSet& rs = cls.rsLista;
    using modStandardneFunkcije::DajBrojPolja;
    using modStandardneFunkcije::DajBrojPolja2;
    clsPravnaLica_BUS pravna;
    const bool kupci = a.strTip == QLatin1String("kupci");
    const bool dobavljaci = a.strTip == QLatin1String("dobavljaci");
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        const double d = DajBrojPolja2(rs.value(s("Duguje")));
        const double po = DajBrojPolja2(rs.value(s("Potrazuje")));
        // With a delay set, a customer stays only if debit exceeds credit by more than half a
        // cent, a supplier only in the opposite case: 100.00 against 99.99 stays for a customer,
        // 100.00 against 100.00 goes. Other list kinds skip this test.
        if (a.lngKasnjenje > 0 && ((kupci && po >= d - 0.005) || (dobavljaci && d >= po - 0.005)))
            continue;
        if ((p.bytZatvoreno == 0 && !jednakoListaStanja(d, po)) ||
            (p.bytZatvoreno == 1 && jednakoListaStanja(d, po)))
            continue;
        // Duguje and Potrazuje already include the carried-forward part, so it is subtracted below
        // to leave the period's own turnover. Donos 300/100 with totals 500/250 gives Donos 200,
        // Duguje 200, Potrazuje 150 and Stanje 250, which equals 200 + 200 - 150.
        const double dd = DajBrojPolja(rs.value(s("Donos_Duguje")));
        const double dp = DajBrojPolja(rs.value(s("Donos_Potrazuje")));
        const double duguje = DajBrojPolja(rs.value(s("Duguje")));
        const double potrazuje = DajBrojPolja(rs.value(s("Potrazuje")));
        QString naziv = tekstListaStanja(rs.value(s("Naziv")));
        const QString pib = modStandardneFunkcije::DajTekstPolja(rs.value(s("PIB")));
        if (!pib.isEmpty()) naziv += s(" (") + pib + s(")");
        const int plId = rs.value(s("Pl_Id")).toInt();
        // Phones are fetched by a separate call per row, made only after the filters and only for
        // a positive Pl_Id.
        if (p.blnPrikazatiTelefone && plId > 0) {
            const QString tel = pravna.DajTelefoneKaoString(plId, 0, 0);
            if (!tel.trimmed().isEmpty()) naziv += s("\n") + tel;
        }
        z.dodajRed({plId, rs.value(s("Mes_Id")), rs.value(s("Sifra")), rs.value(s("Stara_Sifra")),
                    naziv, tekstListaStanja(rs.value(s("Mes_Naziv"))),
                    tekstListaStanja(rs.value(s("Adresa"))),
                    tekstListaStanja(rs.value(s("Val_Oznaka"))), dd - dp, duguje - dd,
                    potrazuje - dp, duguje - potrazuje, rs.value(s("Zadnji_Datum")),
                    rs.value(s("Broj_Faktura")), rs.value(s("Fl_Id")).toInt()});
    }
    z.zavrsiUcitavanje();
    return z;
}

QString VrstaListe(const QString& tip, int bytDomaci) {
    const QString gde = bytDomaci == 1 ? QStringLiteral("u inostranstvu") : s("u zemlji");
    if (tip == QLatin1String("kupci")) return s("Kupci ") + gde;
    if (tip == QLatin1String("dobavljaci")) return QStringLiteral("Dobavljači ") + gde;
    return QStringLiteral("Zbirno: kupci i dobavljači ") + gde;
}

// A default-constructed date is invalid and counts as an open end.
QString Razdoblje(const QDateTime& od, const QDateTime& doDana) {
    const QString f = s("dd.MM.yyyy");
    if (od.isValid() && doDana.isValid())
        return s("Razdoblje: od ") + od.toString(f) + s(" do ") + doDana.toString(f);
    if (od.isValid()) return s("Razdoblje: od ") + od.toString(f);
    if (doDana.isValid()) return s("Razdoblje: do ") + doDana.toString(f);
    return {};
}

}  // namespace zorel::ListaStanja
