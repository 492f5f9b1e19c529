// The procedures of the municipality breakdown of the OPJ forms: per municipality of the
// recipients (Fizicka_Lica.Ops_Id) the tax of the payments, for each payment type its rate on
// the taxable amount of the type's sum there (unrounded; of an OPJ-8 type, the sum of the parts
// above its non-taxable amount); rows by municipality name, numbered.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "payroll/isplate/Registracija.h"
#include "payroll/isplate/clsIsplateFizickimLicima.h"

#include <array>
#include <map>

namespace zorel::payroll {
namespace {

using namespace ParametriProcedure;

const char* const kStavkeSpecOPJ =
    "SELECT COALESCE(f.Ops_Id, 0) AS Ops_Id, o.Ops_Sifra, o.Ops_NAZIV, "
    "i.Vifl_Id, " ZOREL_OPOREZIVO_FL
    " AS Ifl_Iznos, v.Vifl_Porez, v.Vifl_Bruto_Koeficijent, v.Vifl_Procenat_Normiranja FROM "
    "Isplate_Fizickim_Licima i JOIN Zag_Isplate_Fizickim_Licima z ON z.Zifl_Id = i.Zifl_Id LEFT "
    "JOIN Fizicka_Lica f ON f.Fl_Id = i.Fl_Id LEFT JOIN Opstine o ON o.Ops_Id = f.Ops_Id LEFT "
    "JOIN Vrste_Isplata_Fizickim_Licima v ON v.Vifl_Id = i.Vifl_Id WHERE ";

double brojSpecOPJ(const RecordSet& r, const char* polje) {
    const QVariant v = r.value(QLatin1String(polje));
    return v.isNull() ? 0.0 : v.toDouble();
}

// Red_Br, Sifra, Naziv, Iznos of the items `r`.
RecordSet specifikacijaOPJ(RecordSet r) {
    struct Opstina {
        QString sifra, naziv;
        std::map<int, double> zbir;  // per payment type
        std::map<int, std::array<double, 3>> stope;
    };
    std::map<std::pair<QString, int>, Opstina> po;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        const QString naziv = r.value(s("Ops_NAZIV")).toString();
        Opstina& o = po[{naziv, int(brojSpecOPJ(r, "Ops_Id"))}];
        o.sifra = r.value(s("Ops_Sifra")).toString();
        o.naziv = naziv;
        const int vifl = int(brojSpecOPJ(r, "Vifl_Id"));
        o.zbir[vifl] += brojSpecOPJ(r, "Ifl_Iznos");
        o.stope[vifl] = {brojSpecOPJ(r, "Vifl_Porez"), brojSpecOPJ(r, "Vifl_Bruto_Koeficijent"),
                         brojSpecOPJ(r, "Vifl_Procenat_Normiranja")};
    }
    RecordSet rs = RecordSet::napravi({{s("Red_Br"), AdoTip::adInteger, 4},
                                       {s("Sifra"), AdoTip::adVarWChar, 8},
                                       {s("Naziv"), AdoTip::adVarWChar, 150},
                                       {s("Iznos"), AdoTip::adDouble, 8}});
    int n = 0;
    for (const auto& [kljuc, o] : po) {
        double porez = 0;
        for (const auto& [vifl, zbir] : o.zbir) {
            const auto& st = o.stope.at(vifl);
            porez += st[0] * clsIsplateFizickimLicima::OporeziviIznos(zbir, st[2], st[1]) / 100;
        }
        rs.dodajRed({++n, o.sifra, o.naziv, porez});
    }
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace

void registrujProcedureOPJ() {
    KatalogProcedura::registruj(
        s("s_Isplate_Fizickim_Licima_OPJ_Spec_Po_Obracunu"), [](PozivProcedure& p) {
            p.vratiSkup(specifikacijaOPJ(
                p.upit(QLatin1String(kStavkeSpecOPJ) +
                           s("i.Zifl_Id = :ZiflId AND (:Zaposleni = 2 OR (:Zaposleni = 1 AND "
                             "i.Ifl_Zaposlen <> 0) OR (:Zaposleni = 0 AND i.Ifl_Zaposlen = 0))"),
                       {ceo(p, "ZiflId"), ceo(p, "Zaposleni")})));
        });
    // The type's payments of the firm by the batches' payment date (the batch date when none).
    KatalogProcedura::registruj(s("s_Isplate_Fizickim_Licima_OPJ_Spec"), [](PozivProcedure& p) {
        Sql::Vezivanja v{ceo(p, "KomId"), ceo(p, "ViflId")};
        v += razdobljeIsplataFL(p);
        p.vratiSkup(specifikacijaOPJ(
            p.upit(QLatin1String(kStavkeSpecOPJ) +
                       s("i.Kom_Id = :KomId AND i.Vifl_Id = :ViflId AND (:BezOd = 1 OR "
                         "COALESCE(z.Zifl_Datum_Isplate, z.Zifl_Datum) >= :Od) AND (:BezDo = 1 OR "
                         "COALESCE(z.Zifl_Datum_Isplate, z.Zifl_Datum) < :Posle)"),
                   v)));
    });
}

}  // namespace zorel::payroll
