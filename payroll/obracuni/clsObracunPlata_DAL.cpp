/*
 * Calls the stored procedures for the payroll runs, the contributions, the payment orders and the
 * yearly forms, one procedure per member. Results go back as they come, except in
 * PostojiPenzionerNaObracunu, which turns a number into yes or no. Calls share the DBAccess that
 * dba() makes on first use and are wrapped in Tiho or Prijavljeno with a fallback: an empty set,
 * false, 0 or -1. Many listings differ only in name and parameters and go through lista(). Where a
 * firm is needed it is the active one, not one the caller chooses.
 */
#include "payroll/obracuni/clsObracunPlata_DAL.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "data/Sesija.h"

namespace zorel {
namespace {

const QString kIzvorDal = QStringLiteral("DAL.Obracun plata");

// The fallback of the reads. napuni in clsObracunPlata_BUS tests IsOpen and so turns it into
// false.
RecordSet prazan() { return RecordSet(); }

// The run as the procedures store it: the active firm, the month's first day.
ObracunPlata zaUpis(ObracunPlata o) {
    // Overwrites whatever firm the record carried, so a run can't be written to another firm
    // through its komId. The record came in by value, and the caller's own stays as it was.
    o.komId = sesija().lngKomId;
    const QDate m = o.mesec.date();
    // 17 March 2010 becomes 1 March 2010, 00:00, so runs of one month hold the same value. An
    // invalid month is passed on unchanged.
    if (m.isValid()) o.mesec = QDate(m.year(), m.month(), 1).startOfDay();
    return o;
}

modOpsti::Parametar opObracuna(int lngOpId) {
    return parametri::ceo(QStringLiteral("@OpId"), lngOpId);
}
// Element codes joined by commas.
modOpsti::Parametar elementiObracuna(const QStringList& elementi) {
    // The codes are joined without quoting, so a code must not contain a comma itself.
    const QString kodovi = elementi.join(u',');
    // The declared size is one above the length, which keeps it at 1 and not 0 for an empty list;
    // "A,BC" has 4 characters and is declared as 5.
    return parametri::tekst(QStringLiteral("@Elementi"), int(kodovi.size()) + 1, kodovi);
}
modOpsti::Parametar godinaObracuna(int intGodina) {
    return parametri::ceo(QStringLiteral("@Godina"), intGodina);
}

}  // namespace

// Made on the first call and kept for the life of the object, so an object that is never asked for
// anything makes no DBAccess. The reference is valid only as long as the object.
DBAccess& clsObracunPlata_DAL::dba() {
    if (!dba_) dba_.emplace();
    return *dba_;
}

RecordSet clsObracunPlata_DAL::Izlistaj() {
    return modOpsti::Tiho(kIzvorDal, "Izlistaj", prazan(), [&] {
        return dba().RunSPReturnRS(QStringLiteral("s_Obracuni_Plata_Lista"), {parametri::firma()});
    });
}

// Both ends of the period go to the procedure exactly as given, with any time of day they carry;
// nothing here trims or swaps them.
RecordSet clsObracunPlata_DAL::IzlistajZaPeriod(const QDateTime& datOd, const QDateTime& datDo) {
    return lista("IzlistajZaPeriod", "s_Obracuni_Plata_Lista_Perioda",
                 {parametri::firma(), parametri::datum(QStringLiteral("@Od"), datOd),
                  parametri::datum(QStringLiteral("@Do"), datDo)});
}

// Looks the run up by its key alone; unlike the lists, it doesn't pass the active firm.
RecordSet clsObracunPlata_DAL::Vidi(int lngOpId) {
    return modOpsti::Tiho(kIzvorDal, "Vidi", prazan(), [&] {
        return dba().RunSPReturnRS(QStringLiteral("s_Obracuni_Plata_Vidi"),
                                   {parametri::ceo("@OpId", lngOpId)});
    });
}

RecordSet clsObracunPlata_DAL::VidiNajnoviju() {
    return modOpsti::Tiho(kIzvorDal, "VidiNajnoviju", prazan(), [&] {
        return dba().RunSPReturnRS(QStringLiteral("s_Obracuni_Plata_Vidi_Najnoviju"),
                                   {parametri::firma()});
    });
}

// zaUpis has to run before the parameters are built, since it sets the firm and the month's first
// day. The parameters follow the rows of kObracunPlata, so a field added there reaches the
// procedure without a change here. A failed call gives 0, which is not a usable key.
int clsObracunPlata_DAL::Dodaj(const ObracunPlata& o) {
    return modOpsti::Prijavljeno(kIzvorDal, "Dodaj", 0, [&] {
        return dba().RunSPReturnInteger(QStringLiteral("s_Obracuni_Plata_Dodaj"),
                                        dokument::parametri(zaUpis(o), kObracunPlata, true));
    });
}

// The run to change is named by lngOpId, handed over beside the record and not taken from o.id.
// The month is brought to its first day here too, so a change can't undo what Dodaj stored.
bool clsObracunPlata_DAL::Izmeni(int lngOpId, const ObracunPlata& o) {
    return modOpsti::Prijavljeno(kIzvorDal, "Izmeni", false, [&] {
        return dba().RunSP(
            QStringLiteral("s_Obracuni_Plata_Izmeni"),
            dokument::parametriIzmene(zaUpis(o), kObracunPlata, parametri::ceo("@OpId", lngOpId)));
    });
}

// One call deletes the run and what belongs to it; no further deletes are sent from here, so the
// work of keeping it whole lies with the procedure.
bool clsObracunPlata_DAL::Brisi(int lngOpId) {
    return modOpsti::Tiho(kIzvorDal, "Brisi", false, [&] {
        return dba().RunSP(QStringLiteral("s_Obracuni_Plata_Brisi"),
                           {parametri::ceo("@OpId", lngOpId)});
    });
}

// Takes no parameters: the run types are not listed per firm.
RecordSet clsObracunPlata_DAL::IzlistajTOP() {
    return modOpsti::Tiho(kIzvorDal, "IzlistajTOP", prazan(),
                          [&] { return dba().RunSPReturnRS(QStringLiteral("s_TOP_Lista")); });
}

RecordSet clsObracunPlata_DAL::IzlistajNajmanjeZarade(int lngOpId) {
    return modOpsti::Tiho(kIzvorDal, "IzlistajNajmanjeZarade", prazan(), [&] {
        return dba().RunSPReturnRS(QStringLiteral("s_Najmanje_Zarade_Lista"),
                                   {parametri::ceo("@OpId", lngOpId)});
    });
}

// lngNzId is the key of the minimum wage row itself, not of the run or the degree, so the caller
// needs the row from IzlistajNajmanjeZarade first.
bool clsObracunPlata_DAL::IzmeniNajmanjuZarade(int lngNzId, double dblIznos) {
    return modOpsti::Prijavljeno(kIzvorDal, "IzmeniNajmanjuZarade", false, [&] {
        return dba().RunSP(QStringLiteral("s_Najmanje_Zarade_Izmeni"),
                           {parametri::ceo("@NzId", lngNzId), parametri::broj("@Iznos", dblIznos)});
    });
}

// -1 stands for a failed read, because 0 could be a real average. Callers have to test for it
// before they calculate with the result.
double clsObracunPlata_DAL::DajProsecnuVrednostCasa(int lngOpId, int lngRadId) {
    return modOpsti::Tiho(kIzvorDal, "DajProsecnuVrednostCasa", -1.0, [&] {
        return dba().RunSPReturnDouble(
            QStringLiteral("s_Obracuni_Plata_Prosecna_Vrednost_Casa"),
            {parametri::ceo("@OpId", lngOpId), parametri::ceo("@RadId", lngRadId)});
    });
}

// Same keys and same -1 as DajProsecnuVrednostCasa, but another procedure, so the two values may
// differ for the same worker and run.
double clsObracunPlata_DAL::DajProsecnuVrednostCasaZaDrzavu(int lngOpId, int lngRadId) {
    return modOpsti::Tiho(kIzvorDal, "DajProsecnuVrednostCasaZaDrzavu", -1.0, [&] {
        return dba().RunSPReturnDouble(
            QStringLiteral("s_Obracuni_Plata_Prosecna_Vrednost_Casa_Za_Drzavu"),
            {parametri::ceo("@OpId", lngOpId), parametri::ceo("@RadId", lngRadId)});
    });
}

RecordSet clsObracunPlata_DAL::IzlistajDoprinose() {
    return modOpsti::Tiho(kIzvorDal, "IzlistajDoprinose", prazan(), [&] {
        return dba().RunSPReturnRS(QStringLiteral("s_Doprinosi_Lista"), {parametri::firma()});
    });
}

// The name is declared with 100 characters and the account with 30; IzmeniDoprinos repeats both
// sizes, and they have to be kept equal. There is no active flag here: it can be set only by a
// later change.
int clsObracunPlata_DAL::DodajDoprinos(int intRedBr, const QString& strNaziv,
                                       const QString& strTekuciRacun, double dblProcenat) {
    return modOpsti::Prijavljeno(kIzvorDal, "DodajDoprinos", 0, [&] {
        return dba().RunSPReturnInteger(
            QStringLiteral("s_Doprinosi_Dodaj"),
            {parametri::firma(), parametri::ceo(QStringLiteral("@RedBr"), intRedBr),
             parametri::tekst(QStringLiteral("@Naziv"), 100, strNaziv, AdoTip::adVarChar),
             parametri::tekst(QStringLiteral("@TekuciRacun"), 30, strTekuciRacun,
                              AdoTip::adVarChar),
             parametri::broj(QStringLiteral("@Procenat"), dblProcenat)});
    });
}

// The contribution is found by its own key, so the firm is not sent. All fields are written each
// time, including blnAktivan, so a caller changing one of them must pass the others with their
// present values.
bool clsObracunPlata_DAL::IzmeniDoprinos(int lngDopId, int intRedBr, const QString& strNaziv,
                                         const QString& strTekuciRacun, double dblProcenat,
                                         bool blnAktivan) {
    return modOpsti::Prijavljeno(kIzvorDal, "IzmeniDoprinos", false, [&] {
        return dba().RunSP(
            QStringLiteral("s_Doprinosi_Izmeni"),
            {parametri::ceo(QStringLiteral("@DopId"), lngDopId),
             parametri::ceo(QStringLiteral("@RedBr"), intRedBr),
             parametri::tekst(QStringLiteral("@Naziv"), 100, strNaziv, AdoTip::adVarChar),
             parametri::tekst(QStringLiteral("@TekuciRacun"), 30, strTekuciRacun,
                              AdoTip::adVarChar),
             parametri::broj(QStringLiteral("@Procenat"), dblProcenat),
             parametri::logicki(QStringLiteral("@Aktivan"), blnAktivan)});
    });
}

bool clsObracunPlata_DAL::BrisiDoprinos(int lngDopId) {
    return modOpsti::Tiho(kIzvorDal, "BrisiDoprinos", false, [&] {
        return dba().RunSP(QStringLiteral("s_Doprinosi_Brisi"),
                           {parametri::ceo(QStringLiteral("@DopId"), lngDopId)});
    });
}

// Sends the active firm along with the run, unlike the payment-order lists below, which name only
// the run.
RecordSet clsObracunPlata_DAL::IzlistajUplatneDoprinose(int lngOpId) {
    return lista("IzlistajUplatneDoprinose", "s_Uplatni_Doprinosi_Lista",
                 {parametri::ceo(QStringLiteral("@OpId"), lngOpId), parametri::firma()});
}

RecordSet clsObracunPlata_DAL::IzlistajZbirnoVirmaneZaPlate(int lngOpId) {
    return lista("IzlistajZbirnoVirmaneZaPlate", "s_Virmani_Plate_Zbirno_Lista",
                 {opObracuna(lngOpId)});
}

// The bank and the blnKnjizica flag together pick one row of the summary list, so both should come
// from the same row of IzlistajZbirnoVirmaneZaPlate.
RecordSet clsObracunPlata_DAL::IzlistajVirmaneZaPlate(int lngOpId, int lngBankaId,
                                                      bool blnKnjizica) {
    return lista("IzlistajVirmaneZaPlate", "s_Virmani_Plate_Lista",
                 {opObracuna(lngOpId), parametri::ceo(QStringLiteral("@BankaId"), lngBankaId),
                  parametri::logicki(QStringLiteral("@Knjizica"), blnKnjizica)});
}

// The widest of three loan instalment lists: this one takes only the run, the next adds lngPlId
// and lngTrId, and IzlistajRateKredita takes lngTrId with lngGkrId.
RecordSet clsObracunPlata_DAL::IzlistajRateKreditaZbirnoPoKreditorima(int lngOpId) {
    return lista("IzlistajRateKreditaZbirnoPoKreditorima", "s_Virmani_Rate_Kredita_Lista_Kreditora",
                 {opObracuna(lngOpId)});
}

RecordSet clsObracunPlata_DAL::IzlistajRateKreditaZbirnoPoGrupama(int lngOpId, int lngPlId,
                                                                  int lngTrId) {
    return lista("IzlistajRateKreditaZbirnoPoGrupama",
                 "s_Virmani_Rate_Kredita_Lista_Grupnih_Kredita",
                 {opObracuna(lngOpId), parametri::ceo(QStringLiteral("@PlId"), lngPlId),
                  parametri::ceo(QStringLiteral("@TrId"), lngTrId)});
}

RecordSet clsObracunPlata_DAL::IzlistajRateKredita(int lngOpId, int lngTrId, int lngGkrId) {
    return lista("IzlistajRateKredita", "s_Virmani_Rate_Kredita_Lista",
                 {opObracuna(lngOpId), parametri::ceo(QStringLiteral("@TrId"), lngTrId),
                  parametri::ceo(QStringLiteral("@GkrId"), lngGkrId)});
}

RecordSet clsObracunPlata_DAL::IzlistajMesneSamodoprinose(int lngOpId) {
    return lista("IzlistajMesneSamodoprinose", "s_Virmani_Mesni_Samodoprinosi",
                 {opObracuna(lngOpId)});
}

// The item is chosen by its text, declared with 70 characters, so the spelling has to match what
// the procedure knows. A failed read gives -1, which must not be added into a total.
double clsObracunPlata_DAL::SumirajStavku(int lngOpId, const QString& strNazivStavke) {
    return modOpsti::Tiho(kIzvorDal, "SumirajStavku", -1.0, [&] {
        return dba().RunSPReturnDouble(
            QStringLiteral("s_Obracuni_Plata_Suma_Stavke"),
            {opObracuna(lngOpId),
             parametri::tekst(QStringLiteral("@NazivStavke"), 70, strNazivStavke)});
    });
}

// The flag splits the net into two amounts, so a full sum takes two calls, one with true and one
// with false, each tested for -1 before adding.
double clsObracunPlata_DAL::NetoZaIsplatuRadnicima(int lngOpId, bool blnGotovina) {
    return modOpsti::Tiho(kIzvorDal, "NetoZaIsplatuRadnicima", -1.0, [&] {
        return dba().RunSPReturnDouble(
            QStringLiteral("s_Obracuni_Plata_Za_Isplatu_Radnicima"),
            {opObracuna(lngOpId), parametri::logicki(QStringLiteral("@Gotovina"), blnGotovina)});
    });
}

RecordSet clsObracunPlata_DAL::IzlistajZbirniObracun(int lngOpId) {
    return lista("IzlistajZbirniObracun", "s_Obracuni_Plata_Zbirni_Obracun", {opObracuna(lngOpId)});
}

RecordSet clsObracunPlata_DAL::IzlistajNZ1(int lngOpId) {
    return lista("IzlistajNZ1", "s_Obracuni_Plata_NZ1", {opObracuna(lngOpId)});
}

// The yearly members send the active firm and a year instead of a run, so they span the runs of
// that year.
RecordSet clsObracunPlata_DAL::IzlistajM4(int intGodina, bool blnOsnivaci) {
    return lista("IzlistajM4", "s_Obracuni_Plata_M4",
                 {parametri::firma(), godinaObracuna(intGodina),
                  parametri::logicki(QStringLiteral("@Osnivaci"), blnOsnivaci)});
}

RecordSet clsObracunPlata_DAL::IzlistajPPP2(int intGodina) {
    return lista("IzlistajPPP2", "s_Obracuni_Plata_PPP_2",
                 {parametri::firma(), godinaObracuna(intGodina)});
}

RecordSet clsObracunPlata_DAL::IzlistajPPP3(int intGodina) {
    return lista("IzlistajPPP3", "s_Obracuni_Plata_PPP_3",
                 {parametri::firma(), godinaObracuna(intGodina)});
}

// Narrows the yearly form to one recipient; lngFlId, intOPJ and intGrupa go along as three
// separate integers, and swapping them would still compile.
RecordSet clsObracunPlata_DAL::IzlistajPPP3_Za_Pojedinacni(int intGodina, int lngFlId, int intOPJ,
                                                           int intGrupa) {
    return lista("IzlistajPPP3_Za_Pojedinacni", "s_Obracuni_Plata_PPP_3_Za_Pojedinacni",
                 {parametri::firma(), godinaObracuna(intGodina),
                  parametri::ceo(QStringLiteral("@FlId"), lngFlId),
                  parametri::ceo(QStringLiteral("@OPJ"), intOPJ),
                  parametri::ceo(QStringLiteral("@Grupa"), intGrupa)});
}

// The fallback is -1 so that a year without recipients, 0, can be told from a failed read.
int clsObracunPlata_DAL::DajBrojPrimalacaPPP(int intGodina) {
    return modOpsti::Tiho(kIzvorDal, "DajBrojPrimalacaPPP", -1, [&] {
        return dba().RunSPReturnInt(QStringLiteral("s_Obracuni_Plata_PPP_Broj_Primalaca"),
                                    {parametri::firma(), godinaObracuna(intGodina)});
    });
}

RecordSet clsObracunPlata_DAL::Izlistaj_PPP_Primaoce(int intGodina) {
    return lista("Izlistaj_PPP_Primaoce", "s_Obracuni_Plata_PPP_Lista_Primalaca",
                 {parametri::firma(), godinaObracuna(intGodina)});
}

// Asks for one element per call; IzlistajProcenteElemenata takes a whole list in one round trip.
// This one gives -1 after a failure, so that a percentage of 0 stays a valid answer.
double clsObracunPlata_DAL::DajProcenatElementa(int lngOpId, const QString& strNazivStavke) {
    return modOpsti::Tiho(kIzvorDal, "DajProcenatElementa", -1.0, [&] {
        return dba().RunSPReturnDouble(
            QStringLiteral("s_Obracuni_Plata_Procenat_Elementa"),
            {opObracuna(lngOpId), parametri::tekst(QStringLiteral("@NazivStavke"), 70,
                                                   strNazivStavke, AdoTip::adVarChar)});
    });
}

// An error is reported at this level, where the plain listings use Tiho. The rows come back as one
// set, so the caller has to match them to the codes it asked for.
RecordSet clsObracunPlata_DAL::IzlistajProcenteElemenata(int lngOpId, const QStringList& elementi) {
    return modOpsti::Prijavljeno(kIzvorDal, "IzlistajProcenteElemenata", prazan(), [&] {
        return dba().RunSPReturnRS(QStringLiteral("s_Obracuni_Plata_Procenti_Elemenata"),
                                   {opObracuna(lngOpId), elementiObracuna(elementi)});
    });
}

// Depends on neither the run nor the firm: the accounts are chosen by the element codes, vprId and
// the four flags. The flags are adjacent bools, so their order at the call needs care.
RecordSet clsObracunPlata_DAL::IzlistajUplatneRacuneElemenata(const QStringList& elementi,
                                                              int vprId, bool osnivac, bool radnik,
                                                              bool trudnica, bool bolovanje) {
    return modOpsti::Prijavljeno(kIzvorDal, "IzlistajUplatneRacuneElemenata", prazan(), [&] {
        return dba().RunSPReturnRS(
            QStringLiteral("s_Uplatni_Tekuci_Racuni_Elemenata"),
            {elementiObracuna(elementi), parametri::ceo(QStringLiteral("@VprId"), vprId),
             parametri::logicki(QStringLiteral("@Osnivac"), osnivac),
             parametri::logicki(QStringLiteral("@Radnik"), radnik),
             parametri::logicki(QStringLiteral("@Trudnica"), trudnica),
             parametri::logicki(QStringLiteral("@Bolovanje"), bolovanje)});
    });
}

bool clsObracunPlata_DAL::PostojiPenzionerNaObracunu(int lngOpId) {
    return modOpsti::Prijavljeno(kIzvorDal, "PostojiPenzionerNaObracunu", false, [&] {
        const double n = dba().RunSPReturnDouble(
            QStringLiteral("s_Obracuni_Plata_Postoji_Penzioner"), {opObracuna(lngOpId)});
        // 0 and -1 both mean no, and any other number means yes: 3 gives true.
        return n != 0 && n != -1;
    });
}

RecordSet clsObracunPlata_DAL::Izlistaj_OPJ_Specifikaciju(int lngOpId) {
    return lista("Izlistaj_OPJ_Specifikaciju", "s_Obracuni_Plata_OPJ_Spec", {opObracuna(lngOpId)});
}

// The two groups are separate flags, so either or both can be asked for in one call. They are sent
// as integers through istina, not as the logical parameters used elsewhere, so the type given here
// must stay in step with the procedure.
RecordSet clsObracunPlata_DAL::Izlistaj_OD_Specifikaciju(int lngOpId, bool blnRadnici,
                                                         bool blnOsnivaci) {
    return lista("Izlistaj_OD_Specifikaciju", "s_Obracuni_Plata_OD_Spec",
                 {opObracuna(lngOpId),
                  parametri::istina(QStringLiteral("@Radnici"), blnRadnici, AdoTip::adInteger),
                  parametri::istina(QStringLiteral("@Osnivaci"), blnOsnivaci, AdoTip::adInteger)});
}

// The shared path of the plain listings: clan is the name used for an error, procedura the stored
// procedure to run. The two are passed separately because they differ, and swapping them would
// still compile. A listing that should report its error through Prijavljeno can't go through here.
RecordSet clsObracunPlata_DAL::lista(const char* clan, const char* procedura,
                                     const DBAccess::Lista& parametri) {
    return modOpsti::Tiho(kIzvorDal, clan, prazan(),
                          [&] { return dba().RunSPReturnRS(QLatin1String(procedura), parametri); });
}

}  // namespace zorel
