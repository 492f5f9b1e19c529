// Payment links: schema, procedures, and an outgoing invoice's payment sums for sales.
#include "data/Greska.h"
#include "data/Shema.h"
#include "finance/izvodi/clsStavkeIzvoda.h"
#include "finance/uplate/clsUplate.h"
#include "sales/izlazne/RegistracijaUplata.h"
#include "sales/izlazne/VezeUplata.h"
#include "sales/komision/IzvoriKomisiona.h"

#include "data/Tekst.h"

namespace zorel::finance::uplate {

// Defined in procedures.cpp. It is declared outside the unnamed namespace so that the call in
// Registruj links to that definition.
void registrujProcedure();

namespace {

using sales::izlazne::DokumentVeze;

// The document of a link by its key column; Greska for a kind the links do not name.
template <typename T>
T dokumentPoKljucu(const DokumentVeze& d) {
    // T is RacuniUplate or DokumentUplate, and the table holds only the members both have. Paz_Id
    // is absent because RacuniUplate has no such member, so that key ends in the Greska below.
    T r;
    const std::pair<const char*, int T::*> kolone[] = {
        {"Zur_Id", &T::zurId},   {"Zir_Id", &T::zirId},   {"Pis_Id", &T::pisId},
        {"Zupr_Id", &T::zuprId}, {"Zipr_Id", &T::ziprId}, {"Zua_Id", &T::zuaId},
        {"Zia_Id", &T::ziaId},   {"Zim_Id", &T::zimId},   {"Rata_Id", &T::rataId},
        {"Kre_Id", &T::kreId},   {"Zok_Id", &T::zokId},   {"Zatv_Id", &T::zatvId}};
    for (const auto& [kljuc, clan] : kolone)
        if (d.kljuc.compare(QLatin1String(kljuc), Qt::CaseInsensitive) == 0) {
            // The other ids keep their default of 0, so the result names exactly one document;
            // "zir_id" with id 7 gives zirId 7 and zeros elsewhere.
            r.*clan = d.id;
            return r;
        }
    throw Greska(s("clsUplate"), s("Nepoznat dokument uplate: ") + d.kljuc);
}

// Gives sales its access to payment links as four functions, so that it need not use clsUplate
// itself. clsUplate tells of a failure by its return value or a closed list; each function turns
// that into a Greska, so a caller cannot carry on as if the step had succeeded.
void uslugeVezaUplata() {
    sales::izlazne::postaviUslugeVeza({
        .veze =
            [](const DokumentVeze& d) {
                clsUplate u;
                u.IzlistajPoRacunu(dokumentPoKljucu<RacuniUplate>(d));
                // A failed list (reported) is no list without links.
                if (!u.rsLista.IsOpen()) throw Greska(s("clsUplate"), s("IzlistajPoRacunu"));
                return u.rsLista;
            },
        .premesti =
            [](int uplId, const DokumentVeze& d) {
                if (!clsUplate().Premesti(uplId, dokumentPoKljucu<DokumentUplate>(d)))
                    throw Greska(s("clsUplate"), s("Premesti"));
            },
        .izmeni =
            [](int uplId, double duguje, double potrazuje) {
                if (!clsUplate().Izmeni(uplId, duguje, potrazuje))
                    throw Greska(s("clsUplate"), s("Izmeni"));
            },
        .dodaj =
            [](int sizId, int sblgId, const DokumentVeze& d, double duguje, double potrazuje) {
                // The link is added with neither the principal nor the interest flag set. Dodaj
                // answers 0 after an error, hence the test on the id.
                const int id = clsUplate().Dodaj(sizId, sblgId, dokumentPoKljucu<DokumentUplate>(d),
                                                 duguje, potrazuje, false, false);
                if (id <= 0) throw Greska(s("clsUplate"), s("Dodaj"));
                return id;
            },
    });
}

}  // namespace

// Makes the module known to the rest of the program: its schema, its procedures, and the functions
// and queries that sales reads payments through.
void Registruj() {
    Shema::registruj(
        {QStringLiteral("finance.uplate"), 78, QStringLiteral(":/finance/uplate/schema.sql"), {}});
    registrujProcedure();
    uslugeVezaUplata();
    // The consignment collection list: payments of invoices and the statement lines.
    IzvoriKomisiona::registruj(
        {.vrsta = IzvoriKomisiona::Vrsta::UplateRacuna,
         .naziv = QStringLiteral("UPL"),
         .upit = QStringLiteral(
             "SELECT u.Zir_Id, u.Upl_Potrazuje AS Iznos, zi.Ziz_Datum AS Datum_Izvoda FROM "
             "Uplate u LEFT JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id LEFT JOIN Zag_Izv zi ON "
             "zi.Ziz_Id = si.Ziz_Id WHERE u.Zir_Id IS NOT NULL")});
    // Povezano is the part of the line already linked to documents, 0 when it has no link: a line
    // of 500 with links of 300 and 150 gives Iznos 500 and Povezano 450.
    IzvoriKomisiona::registruj(
        {.vrsta = IzvoriKomisiona::Vrsta::StavkeIzvoda,
         .naziv = QStringLiteral("IZV"),
         .upit = QStringLiteral(
             "SELECT zi.Kom_Id, si.Pl_Id, si.Siz_Potrazuje AS Iznos, COALESCE((SELECT "
             "SUM(u.Upl_Potrazuje) FROM Uplate u WHERE u.Siz_Id = si.Siz_Id), 0) AS Povezano "
             "FROM Stv_Izv si JOIN Zag_Izv zi ON zi.Ziz_Id = si.Ziz_Id")});
    // Each function works on a clsStavkeIzvoda of its own, so no state is carried from one call to
    // the next.
    sales::izlazne::postaviUslugeUplata({
        .nepovezanIznosKupca =
            [](int plId, int flId) {
                return clsStavkeIzvoda().DajUkupanNepovezanIznosKupca(plId, flId);
            },
        .povezanIznos =
            [](int zirId) { return clsStavkeIzvoda().DajUkupanPovezanIznosPoRacunu(zirId); },
        .datumZadnjeUplate =
            [](int zirId) { return clsStavkeIzvoda().DajDatumZadnjeUplatePoRacunu(zirId); },
    });
}

}  // namespace zorel::finance::uplate
