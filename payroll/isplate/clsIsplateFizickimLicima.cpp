/*
 * Turns each operation on batches, their items and sales agents' payments into one stored
 * procedure call through dba_. Small helpers build the parameter lists, and each call runs inside
 * Tiho or Prijavljeno, which supply the fallback value after an error. Reading methods leave their
 * rows in the public record sets, and the list methods share rsLista, so the last call decides
 * what it holds. The taxable amount joins both kinds of call: it reads the rates from a record and
 * applies them to a sum returned by a procedure.
 */
#include "payroll/isplate/clsIsplateFizickimLicima.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/Zaokruzi.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Tekst.h"

namespace zorel {
namespace {

using modOpsti::Prijavljeno;
using modOpsti::Tiho;
using parametri::ceo;
using parametri::datum;

const QString kIzvorIsplataFL = QStringLiteral("BUS.IsplateFizickimLicima");

// Holds only what adding and changing a batch have in common. The add appends the firm to this
// list and the change puts the batch id in front; dodaj tells dokument::parametri which of the two
// lists to build.
modOpsti::ListaParametara zaglavljeIsplateFL(int viflId, int nplId, int redBr,
                                             const QDateTime& dtDatum, const QDateTime& isplata,
                                             const QString& napomena, bool dodaj) {
    ZaglavljeIsplateFL z;
    z.viflId = viflId;
    z.nplId = nplId;
    z.redBr = redBr;
    z.datum = dtDatum;
    z.datumIsplate = isplata;
    z.napomena = napomena;
    return dokument::parametri(z, kZaglavljeIsplateFL, dodaj);
}

// Leaves ziflId at its default, because only the add assigns an item to a batch; the change finds
// its item by @IflId.
StavkaIsplateFL stavkaIsplateFL(int viflId, int nplId, int flId, int redBr,
                                const QDateTime& dtDatum, int kolicina, double iznos,
                                const QString& napomena, bool zaposlen) {
    StavkaIsplateFL st;
    st.viflId = viflId;
    st.nplId = nplId;
    st.flId = flId;
    st.redBr = redBr;
    st.datum = dtDatum;
    st.kolicina = kolicina;
    // Halves go to the even cent: 0.125 becomes 0.12 and 0.375 becomes 0.38.
    st.iznos = ZaokruziNaParno(iznos, 2);
    st.napomena = napomena;
    st.zaposlen = zaposlen;
    return st;
}

// The flag has to match the parameters of the procedure being called: the two sums by batch send
// the firm first, the count by batch sends no firm.
modOpsti::ListaParametara zapIsplateFL(int ziflId, int zap, bool firma) {
    modOpsti::ListaParametara l;
    if (firma) l << parametri::firma();
    l << ceo("@ZiflId", ziflId) << ceo("@Zap", zap);
    return l;
}

// Shared by the sum and the count over a period, so both select payments by the same conditions.
modOpsti::ListaParametara parametriRazdobljaFL(const QDateTime& od, const QDateTime& doDana,
                                               int viflId, int zap) {
    return {parametri::firma(), datum("@Od", od), datum("@Do", doDana), ceo("@ViflId", viflId),
            ceo("@Zap", zap)};
}

// Reads one rate or id from the current record. The methods that fill these sets swallow their
// errors, so a missing record is turned into an exception here; otherwise the caller would have no
// record to calculate from and nothing would be reported.
double brojPolja(const RecordSet& rs, const char* polje) {
    // IsOpen is tested first, so Eof is asked only of an open set.
    if (!rs.IsOpen() || rs.Eof()) throw Greska(kIzvorIsplataFL, s("Zapis ne postoji."));
    return modStandardneFunkcije::DajBrojPolja(rs.value(QLatin1String(polje)));
}

}  // namespace

// The body runs before any member is destroyed, so the sets are closed while dba_ still exists; as
// the last member declared, dba_ would otherwise go before them. A new record set member belongs
// in this list too.
clsIsplateFizickimLicima::~clsIsplateFizickimLicima() {
    for (RecordSet* rs : {&rsZlista, &rsZJedno, &rsLista, &rsJedno, &rsVirmani})
        modStandardneFunkcije::ZatvoriRs(*rs);
}

// False covers both an error and a failure that the procedure reported, and nothing is shown for
// either.
bool clsIsplateFizickimLicima::BrisiZaglavlje(int lngZiflId) {
    return Tiho(kIzvorIsplataFL, "BrisiZaglavlje", false, [&] {
        return dba_.RunSP(s("s_Zag_Isplate_Fizickim_Licima_Brisi"), {ceo("@ZiflId", lngZiflId)});
    });
}

bool clsIsplateFizickimLicima::Brisi(int lngIflId) {
    return Tiho(kIzvorIsplataFL, "Brisi", false, [&] {
        return dba_.RunSP(s("s_Isplate_Fizickim_Licima_Brisi"), {ceo("@IflId", lngIflId)});
    });
}

int clsIsplateFizickimLicima::DodajZaglavlje(int lngViflId, int lngNplId, int lngRedBr,
                                             const QDateTime& dtDatum,
                                             const QDateTime& dtDatumIsplate,
                                             const QString& strNapomena) {
    return Prijavljeno(kIzvorIsplataFL, "DodajZaglavlje", 0, [&] {
        const int id =
            dba_.RunSPReturnInteger(s("s_Zag_Isplate_Fizickim_Licima_Dodaj"),
                                    zaglavljeIsplateFL(lngViflId, lngNplId, lngRedBr, dtDatum,
                                                       dtDatumIsplate, strNapomena, true)
                                        << parametri::firma());
        // There are three outcomes: a positive id, -1 when the procedure gave no id, and 0 after a
        // reported error. Callers must test for greater than 0, since -1 also counts as true.
        return id > 0 ? id : -1;
    });
}

int clsIsplateFizickimLicima::Dodaj(int lngZiflId, int lngViflId, int lngNplId, int lngFlId,
                                    int lngRedBr, const QDateTime& dtDatum, int lngKolicina,
                                    double dblIznos, const QString& strNapomena, bool blnZaposlen) {
    return Prijavljeno(kIzvorIsplataFL, "Dodaj", 0, [&] {
        StavkaIsplateFL st = stavkaIsplateFL(lngViflId, lngNplId, lngFlId, lngRedBr, dtDatum,
                                             lngKolicina, dblIznos, strNapomena, blnZaposlen);
        // Set before the parameters are built, since dokument::parametri reads the item as it
        // stands at that moment.
        st.ziflId = lngZiflId;
        const int id = dba_.RunSPReturnInteger(s("s_Isplate_Fizickim_Licima_Dodaj"),
                                               dokument::parametri(st, kStavkaIsplateFL, true)
                                                   << parametri::firma());
        return id > 0 ? id : -1;
    });
}

bool clsIsplateFizickimLicima::IzmeniZaglavlje(int lngZiflId, int lngViflId, int lngNplId,
                                               int lngRedBr, const QDateTime& dtDatum,
                                               const QDateTime& dtDatumIsplate,
                                               const QString& strNapomena) {
    return Prijavljeno(kIzvorIsplataFL, "IzmeniZaglavlje", false, [&] {
        modOpsti::ListaParametara l = zaglavljeIsplateFL(lngViflId, lngNplId, lngRedBr, dtDatum,
                                                         dtDatumIsplate, strNapomena, false);
        // The common list carries no key, so the batch to change is named here.
        l.prepend(ceo("@ZiflId", lngZiflId));
        return dba_.RunSP(s("s_Zag_Isplate_Fizickim_Licima_Izmeni"), l);
    });
}

bool clsIsplateFizickimLicima::Izmeni(int lngIflId, int lngViflId, int lngNplId, int lngFlId,
                                      int lngRedBr, const QDateTime& dtDatum, int lngKolicina,
                                      double dblIznos, const QString& strNapomena,
                                      bool blnZaposlen) {
    return Prijavljeno(kIzvorIsplataFL, "Izmeni", false, [&] {
        // The quantity is corrected before the item is built: 0 and -3 both become 1, while 4
        // stays 4.
        const StavkaIsplateFL st =
            stavkaIsplateFL(lngViflId, lngNplId, lngFlId, lngRedBr, dtDatum,
                            lngKolicina <= 0 ? 1 : lngKolicina, dblIznos, strNapomena, blnZaposlen);
        return dba_.RunSP(s("s_Isplate_Fizickim_Licima_Izmeni"),
                          dokument::parametriIzmene(st, kStavkaIsplateFL, ceo("@IflId", lngIflId)));
    });
}

void clsIsplateFizickimLicima::IzlistajZaglavlja() {
    Tiho(kIzvorIsplataFL, "IzlistajZaglavlja", 0, [&] {
        // Emptied before the query, so a call that throws leaves an empty set and not the rows of
        // an earlier list.
        rsZlista = RecordSet();
        rsZlista =
            dba_.RunSPReturnRS(s("s_Zag_Isplate_Fizickim_Licima_Lista"), {parametri::firma()});
        // The value has no meaning; it only gives Tiho a result of the same type as its fallback.
        return 0;
    });
}

// Replaces whatever rsLista held, including a person's card or the sales agents' payments.
void clsIsplateFizickimLicima::Izlistaj(int lngZiflId) {
    Tiho(kIzvorIsplataFL, "Izlistaj", 0, [&] {
        rsLista = RecordSet();
        rsLista = dba_.RunSPReturnRS(s("s_Isplate_Fizickim_Licima_Lista"),
                                     {parametri::firma(), ceo("@ZiflId", lngZiflId)});
        return 0;
    });
}

// Takes no batch id, so the card is asked for by person and firm alone. The rows land in rsLista
// in place of a batch's items.
void clsIsplateFizickimLicima::IzlistajKarticu(int lngFlId) {
    Tiho(kIzvorIsplataFL, "IzlistajKarticu", 0, [&] {
        rsLista = RecordSet();
        rsLista = dba_.RunSPReturnRS(s("s_Isplate_Fizickim_Licima_Kartica"),
                                     {parametri::firma(), ceo("@FlId", lngFlId)});
        return 0;
    });
}

// The row must carry Vifl_Bruto_Koeficijent and Vifl_Procenat_Normiranja, because
// DajOporeziviIznosPoObracunu takes its rates from it.
void clsIsplateFizickimLicima::VidiZaglavlje(int lngZiflId) {
    Tiho(kIzvorIsplataFL, "VidiZaglavlje", 0, [&] {
        rsZJedno = RecordSet();
        rsZJedno = dba_.RunSPReturnRS(s("s_Zag_Isplate_Fizickim_Licima_Vidi"),
                                      {ceo("@ZiflId", lngZiflId)});
        return 0;
    });
}

// DajOporeziviIznos depends on this row for Vifl_Id and both rates.
void clsIsplateFizickimLicima::Vidi(int lngIflId) {
    Tiho(kIzvorIsplataFL, "Vidi", 0, [&] {
        rsJedno = RecordSet();
        rsJedno =
            dba_.RunSPReturnRS(s("s_Isplate_Fizickim_Licima_Vidi"), {ceo("@IflId", lngIflId)});
        return 0;
    });
}

// Errors are silent, so a result of 0 can mean no payments or a failed call.
double clsIsplateFizickimLicima::DajZbirnoPoRazdoblju(const QDateTime& dtOd, const QDateTime& dtDo,
                                                      int lngViflId, int intZap) {
    return Tiho(kIzvorIsplataFL, "DajZbirnoPoRazdoblju", 0.0, [&] {
        return dba_.RunSPReturnDouble(s("s_Isplate_Fizickim_Licima_Zbirno_Po_Razdoblju"),
                                      parametriRazdobljaFL(dtOd, dtDo, lngViflId, intZap));
    });
}

double clsIsplateFizickimLicima::DajZbirnoPoObracunu(int lngZiflId, int intZap) {
    return Tiho(kIzvorIsplataFL, "DajZbirnoPoObracunu", 0.0, [&] {
        return dba_.RunSPReturnDouble(s("s_Isplate_Fizickim_Licima_Zbirno_Po_Obracunu"),
                                      zapIsplateFL(lngZiflId, intZap, true));
    });
}

double clsIsplateFizickimLicima::DajZbirnoNetoPoObracunu(int lngZiflId, int intZap) {
    return Tiho(kIzvorIsplataFL, "DajZbirnoNetoPoObracunu", 0.0, [&] {
        return dba_.RunSPReturnDouble(s("s_Isplate_Fizickim_Licima_Zbirno_Neto"),
                                      zapIsplateFL(lngZiflId, intZap, true));
    });
}

double clsIsplateFizickimLicima::DajBrojIsplata(const QDateTime& dtOd, const QDateTime& dtDo,
                                                int lngViflId, int intZap) {
    return Tiho(kIzvorIsplataFL, "DajBrojIsplata", 0.0, [&] {
        return dba_.RunSPReturnDouble(s("s_Isplate_Fizickim_Licima_Broj_Isplata"),
                                      parametriRazdobljaFL(dtOd, dtDo, lngViflId, intZap));
    });
}

double clsIsplateFizickimLicima::DajBrojIsplataPoObracunu(int lngZiflId, int intZap) {
    return Tiho(kIzvorIsplataFL, "DajBrojIsplataPoObracunu", 0.0, [&] {
        return dba_.RunSPReturnDouble(s("s_Isplate_Fizickim_Licima_Broj_Isplata_Po_Obracunu"),
                                      zapIsplateFL(lngZiflId, intZap, false));
    });
}

// The gross is rounded before the percentage is taken off, and that can change the result. For 30
// with coefficient 1.25 and 40 percent, 37.5 rounds to 38, and 38 x 60 / 100 = 22.8 gives 23;
// without the first rounding, 22.5 would give 22.
double clsIsplateFizickimLicima::OporeziviIznos(double dblIznos, double dblProcenatNormiranja,
                                                double dblBrutoKoeficijent) {
    const double bruto = ZaokruziNaParno(dblIznos * dblBrutoKoeficijent, 0);
    // Also stops a negative percentage from raising the amount above the gross: -10 would
    // otherwise take 110 percent of it.
    if (dblProcenatNormiranja <= 0) return bruto;
    return ZaokruziNaParno(bruto * (100 - dblProcenatNormiranja) / 100, 0);
}

double clsIsplateFizickimLicima::IzracunajOporeziviIznos(double dblIznos, int /*intZap*/,
                                                         double /*dblPIO*/, double /*dblPorez*/,
                                                         double dblProcenatNormiranja,
                                                         double dblBrutoKoeficijent) {
    return Prijavljeno(kIzvorIsplataFL, "IzracunajOporeziviIznos", 0.0, [&] {
        return OporeziviIznos(dblIznos, dblProcenatNormiranja, dblBrutoKoeficijent);
    });
}

// Applies the rates once to the batch's total, not item by item, so rounding happens on the total
// only.
double clsIsplateFizickimLicima::DajOporeziviIznosPoObracunu(int lngZiflId, int intZap) {
    return Prijavljeno(kIzvorIsplataFL, "DajOporeziviIznosPoObracunu", 0.0, [&] {
        // VidiZaglavlje overwrites rsZJedno, so it runs on a separate object that closes its sets
        // when the lambda ends.
        clsIsplateFizickimLicima zasebna;
        zasebna.VidiZaglavlje(lngZiflId);
        const double koef = brojPolja(zasebna.rsZJedno, "Vifl_Bruto_Koeficijent");
        const double norm = brojPolja(zasebna.rsZJedno, "Vifl_Procenat_Normiranja");
        // The percentage goes before the coefficient, the reverse of the order in which they were
        // read. Both are doubles, so the compiler would not notice a swap.
        return OporeziviIznos(DajZbirnoPoObracunu(lngZiflId, intZap), norm, koef);
    });
}

// The item only supplies the payment type and its rates. The sum then covers the payments of that
// type within the period, not just this item.
double clsIsplateFizickimLicima::DajOporeziviIznos(const QDateTime& dtOd, const QDateTime& dtDo,
                                                   int intZap, int lngIflId) {
    return Prijavljeno(kIzvorIsplataFL, "DajOporeziviIznos", 0.0, [&] {
        clsIsplateFizickimLicima zasebna;
        zasebna.Vidi(lngIflId);
        // The id is read through the numeric helper, so it arrives as a double and is cut back to
        // int for the parameter.
        const int vrsta = int(brojPolja(zasebna.rsJedno, "Vifl_Id"));
        const double koef = brojPolja(zasebna.rsJedno, "Vifl_Bruto_Koeficijent");
        const double norm = brojPolja(zasebna.rsJedno, "Vifl_Procenat_Normiranja");
        return OporeziviIznos(DajZbirnoPoRazdoblju(dtOd, dtDo, vrsta, intZap), norm, koef);
    });
}

bool clsIsplateFizickimLicima::BrisiIsplatuAkviziteru(int lngIaId) {
    return Tiho(kIzvorIsplataFL, "BrisiIsplatuAkviziteru", false, [&] {
        return dba_.RunSP(s("s_Isplate_Akviziterima_Brisi"), {ceo("@IaId", lngIaId)});
    });
}

// Passes on the procedure's integer as a double, without turning a missing id into -1 as the batch
// and item adds do; 0 also stands for an error.
double clsIsplateFizickimLicima::DodajIsplatuAkviziteru(int lngFlId, const QDateTime& dtPeriod,
                                                        const QDateTime& dtDatum, double dblIznos) {
    return Tiho(kIzvorIsplataFL, "DodajIsplatuAkviziteru", 0.0, [&] {
        return double(dba_.RunSPReturnInteger(
            s("s_Isplate_Akviziterima_Dodaj"),
            {parametri::firma(), ceo("@FlId", lngFlId), datum("@Period", dtPeriod),
             datum("@Datum", dtDatum), parametri::broj("@Iznos", ZaokruziNaParno(dblIznos, 2))}));
    });
}

double clsIsplateFizickimLicima::IzmeniIsplatuAkviziteru(int lngIaId, int lngFlId,
                                                         const QDateTime& dtPeriod,
                                                         const QDateTime& dtDatum,
                                                         double dblIznos) {
    return Tiho(kIzvorIsplataFL, "IzmeniIsplatuAkviziteru", 0.0, [&] {
        // Success is -1 and failure 0, so callers must compare with 0 and not look for a positive
        // value. In DodajZaglavlje and Dodaj, -1 means the opposite: no id came back.
        return dba_.RunSP(s("s_Isplate_Akviziterima_Izmeni"),
                          {ceo("@IaId", lngIaId), ceo("@FlId", lngFlId), datum("@Period", dtPeriod),
                           datum("@Datum", dtDatum),
                           parametri::broj("@Iznos", ZaokruziNaParno(dblIznos, 2))})
                   ? -1.0
                   : 0.0;
    });
}

// Shares rsLista with the item lists, so code that reads it must know which method filled it last.
void clsIsplateFizickimLicima::IzlistajIsplateAkviziterima() {
    Tiho(kIzvorIsplataFL, "IzlistajIsplateAkviziterima", 0, [&] {
        rsLista = RecordSet();
        rsLista = dba_.RunSPReturnRS(s("s_Isplate_Akviziterima_Lista"), {parametri::firma()});
        return 0;
    });
}

// Fills the same rsJedno as Vidi, but from the sales agents' procedure, so the two records cannot
// be held at once on one object.
void clsIsplateFizickimLicima::VidiUplatuAkviziteru(int lngIaId) {
    Tiho(kIzvorIsplataFL, "VidiUplatuAkviziteru", 0, [&] {
        rsJedno = RecordSet();
        rsJedno = dba_.RunSPReturnRS(s("s_Isplate_Akviziterima_Vidi"), {ceo("@IaId", lngIaId)});
        return 0;
    });
}

}  // namespace zorel
