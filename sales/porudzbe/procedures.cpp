// The procedures of the customer orders (Zi_Por) and their lines (Si_Por): add and change as
// the declaration writes them, a line's delete and the next ordinal of the firm in a year.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/porudzbe/Porudzba.h"

namespace zorel::sales::porudzbe {
namespace {
using namespace ParametriProcedure;

void regPorudzbe(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

}  // namespace

void registrujProcedure() {
    const std::vector<dokument::OpisPolja> zaglavlje = dokument::opisi(kZipor);
    dokument::registrujDodaj(s("s_Zi_Por_Dodaj"), kTabelaZipor, zaglavlje,
                             {dokument::firmaDokumenta()});
    dokument::registrujIzmeni(s("s_Zi_Por_Izmeni"), kTabelaZipor, zaglavlje);
    const std::vector<dokument::OpisPolja> stavke = dokument::opisi(kSipor);
    dokument::registrujDodaj(s("s_Si_Por_Dodaj"), kTabelaSipor, stavke);
    dokument::registrujIzmeni(s("s_Si_Por_Izmeni"), kTabelaSipor, stavke);
    // The rows removed.
    regPorudzbe("s_Si_Por_Brisi", [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Si_Por WHERE Sipor_Id = :SiporId"), {ceo(p, "SiporId")}));
    });
    regPorudzbe("s_Zi_Por_Sledeci_Red_Br", [](PozivProcedure& p) {
        const int godina = p.pInt(s("@Godina"));
        p.postaviIzlaz(
            p.skalar(s("SELECT COALESCE(MAX(Zipor_Red_Br), 0) + 1 FROM Zi_Por WHERE Kom_Id = "
                       ":KomId AND Zipor_Datum >= :Od AND Zipor_Datum < :Do"),
                     {ceo(p, "KomId"),
                      {s("Od"), QDateTime(QDate(godina, 1, 1), QTime(0, 0))},
                      {s("Do"), QDateTime(QDate(godina + 1, 1, 1), QTime(0, 0))}}));
    });
}

}  // namespace zorel::sales::porudzbe
