// clsStampa: the printing class of the statutory forms, reached through the dispatcher (its
// argument-less members, a run or salary of 0 asking for it) or called with an id. The payroll
// prints follow one pattern (payroll/stampa/ObrazacStampe.h); a failure inside a print ends it
// and is reported once. It also prints the VAT return, writes the sales files for outside
// firms, opens other subsystems' screens in a mode, and carries the statement positions'
// helpers.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace zorel {
class clsStampaProba;
class clsStampaProbaOD;
class clsStampaLinijeOD;
class clsStampaBilansi;
}  // namespace zorel
namespace zorel::bilansi {
struct Obrazac;
}

namespace zorel {

class clsStampa : public QObject {
    Q_OBJECT
  public:
    // The interest register (F_Obracun_Kamata_Lista), shown without waiting: internal or
    // service calculations.
    Q_INVOKABLE void PrikaziInterniObracunKamata();
    Q_INVOKABLE void PrikaziUsluzniObracunKamata();
    // The cash desk window (F_Blagajna_Lista) on the voucher cash desk, shown without waiting.
    Q_INVOKABLE void PrikaziBlagajnuBonova();
    // The retail pre-invoice register (F_Zipr_Lista), shown without waiting.
    Q_INVOKABLE void PrikaziMaloprodajnePredracune();
    // The goods receipt register (F_Zak_Lista) with prices hidden, shown without waiting.
    Q_INVOKABLE void PrikaziPrijemnicuZaMagacionera();
    // The fixed-asset register (F_OS_List) on small inventory, shown without waiting, through
    // the opener the assets folder installs (it lies above); none: "Meni nije definisan".
    Q_INVOKABLE void PrikaziOsnovnaSredstvaDo5God();
    static void postaviSitanInventar(std::function<void()> otvori);

    // The summary calculation list of a run (rptPlataZbirno) in the viewer; 0 asks for the run
    // and receives the one chosen.
    Q_INVOKABLE void StampaZbirnogObracunaPlata();
    void StampaZbirnogObracunaPlata(int& lngOpId);
    // The list of calculated salaries (rptListaPlata) of the run, or of the salaries of `rs`
    // (the salary register's columns) in their order, with the description under the title;
    // neither a run nor a list asks for the run.
    Q_INVOKABLE void OdstampajListuPlata();
    void OdstampajListuPlata(int lngOpId, const RecordSet* rs, const QString& strOpis);
    // Every pay slip of a run straight to the printer, after one question about the employer's
    // contributions; 0 asks for the run.
    Q_INVOKABLE void StampaSvihListica();
    void StampaSvihListica(int& lngOpId);
    // The pay slip of one salary (rptPlata): the viewer, the printer, or an HTML file in the
    // pay-slip folder named by the employee's JMBG; 0 asks for the run and the employee and
    // receives the salary and the answer about the employer's contributions.
    Q_INVOKABLE void StampaListica();
    void StampaListica(int& lngPltId, bool& blnPreview, bool& blnDoprinosiPoslodavca,
                       bool& blnIzvozUHtml);
    // From PocniSkupListica to ZavrsiSkupListica the slips of StampaListica read what they
    // share (the run, the payer, the pay-slip folder) once, and the headers and element rows
    // of the run's salaries in one read each; every slip is the one it is without the batch.
    void PocniSkupListica(int lngOpId);
    void ZavrsiSkupListica();
    // The MUN-K contribution report (rptMUN_K) of a batch's payments to employed (1) or other
    // (0) recipients, all municipalities, `strOps` in the title; nothing for an empty batch, the
    // single-person M-UN for one line. By period: an empty list still prints the form. The older
    // layout has no single-person branch and writes the payer as whole texts.
    Q_INVOKABLE void Odstampaj_MUN_K_Opsti(int lngZiflId, int lngOpsId, const QString& strOps,
                                           int lngZaposleni);
    Q_INVOKABLE void Odstampaj_MUN_K(const QDateTime& dtOd, const QDateTime& dtDo, int lngOpsId,
                                     const QString& strOps, int lngZaposleni);
    Q_INVOKABLE void Odstampaj_MUN_K_stara(const QDateTime& dtOd, const QDateTime& dtDo,
                                           int lngOpsId, const QString& strOps, int lngZaposleni);
    // The M-UN report of one person (rptMUN); the names as given (YUSCII), basis code "02" for
    // form 2 only; `lngZaposleni` marks nothing on this form.
    Q_INVOKABLE void Odstampaj_MUN_Opsti(const QString& strPrezime, const QString& strIme,
                                         const QString& strJMBG, double dblNaknada,
                                         double dblDoprinos, const QDateTime& dtDatum,
                                         int lngZaposleni, const QString& strOsnov, int lngOPJ);
    // An employee's yearly pay slip for a year, and the average monthly pay over a period
    // (rptPlataGodisnja), after the question about the employer's contributions; always in
    // the viewer.
    Q_INVOKABLE void StampaGodisnjegListica();
    Q_INVOKABLE void StampaProsecnePlate();
    // The M-4 auxiliary list of an employee (ended employments too) for a year (rptM4Pomocni),
    // and the firm's summary of its employees or founders (rptM4PomocniZbirni; a year without
    // rows shows nothing); each in a viewer of its own, without waiting.
    Q_INVOKABLE void StampaM4Pomocni();
    Q_INVOKABLE void StampaM4PomocniZbirni();
    // The VAT return PPPDV (rptPDV) of a VAT calculation in the viewer, every figure in whole
    // dinars; the older form does nothing.
    Q_INVOKABLE void Odstampaj_PDV(int Zop_Id);
    Q_INVOKABLE void Odstampaj_PDV_Stari();

    // The balance sheet and the income statement (rptBilansUspeha) of the active firm in the
    // viewer, each also in the layout for brokerage firms: a period asked for (none chosen ends
    // silently), then the date basis, or for brokers whether to print full amounts.
    Q_INVOKABLE void Odstampaj_Bilans_Stanja();
    Q_INVOKABLE void Odstampaj_Bilans_Stanja_Za_Brokere();
    Q_INVOKABLE void Odstampaj_Bilans_Uspeha();
    Q_INVOKABLE void Odstampaj_Bilans_Uspeha_Za_Brokere();

    // The OPJ return of a run (rptOPJ_Jan_2005) and its breakdown by municipality
    // (rptOPJ_Spec) in the viewer; 0 asks for the run. A build of the lines that failed has
    // reported its error and prints nothing.
    Q_INVOKABLE void Odstampaj_OPJ_Jan_2005();
    Q_INVOKABLE void Odstampaj_OPJ_Jan_2005(int lngOpId);
    Q_INVOKABLE void Odstampaj_OPJ_Specifikaciju();
    Q_INVOKABLE void Odstampaj_OPJ_Specifikaciju(int lngOpId);
    // The tax returns PP OPJ-1 to OPJ-8 of a batch of payments to natural persons (rptOPJ_1,
    // landscape, to rptOPJ_8) in the viewer, then "Štampa specifikacije?". A batch without
    // items (forms 2 to 8), a missing required template or a cancelled choice prints nothing.
    Q_INVOKABLE void Odstampaj_OPJ_1(int lngZiflId);
    Q_INVOKABLE void Odstampaj_OPJ_2(int lngZiflId);
    Q_INVOKABLE void Odstampaj_OPJ_3(int lngZiflId);
    Q_INVOKABLE void Odstampaj_OPJ_4(int lngZiflId);
    Q_INVOKABLE void Odstampaj_OPJ_5(int lngZiflId);
    Q_INVOKABLE void Odstampaj_OPJ_6(int lngZiflId);
    Q_INVOKABLE void Odstampaj_OPJ_7(int lngZiflId);
    Q_INVOKABLE void Odstampaj_OPJ_8(int lngZiflId);
    // The tax of a batch by municipality (rptOPJ_Spec) in whole dinars, reconciled on the last
    // row to the form's tax when that is above 0; of a payment type, and of every type of a
    // form merged by municipality code, over a period.
    Q_INVOKABLE void Odstampaj_OPJ_Specifikaciju_Po_Obracunu(int lngZiflId, int intZap,
                                                             double dblPorez);
    Q_INVOKABLE void Odstampaj_Specifikaciju_Uz_OPJ(int lngViflId, const QDateTime& dtOd,
                                                    const QDateTime& dtDo);
    Q_INVOKABLE void Odstampaj_Specifikaciju_Uz_OPJ2(int intOPJ, const QDateTime& dtOd,
                                                     const QDateTime& dtDo);
    // The health contributions by fund branch to the OD form, on rptOPJ_Spec relabelled, after
    // the question of the persons; 0 asks for the run.
    Q_INVOKABLE void Odstampaj_OD_Specifikaciju();
    Q_INVOKABLE void Odstampaj_OD_Specifikaciju(int Op_Id);
    // The OD form of a run for employees or founders: the member Odstampaj_OD_Novi(int&, bool&)
    // called by name; none: "Meni nije definisan".
    Q_INVOKABLE void Odstampaj_OD_Novi_Radnici();
    Q_INVOKABLE void Odstampaj_OD_Novi_Radnici(int& Op_Id);
    Q_INVOKABLE void Odstampaj_OD_Novi_Osnivaci();
    Q_INVOKABLE void Odstampaj_OD_Novi_Osnivaci(int& Op_Id);
    // The PP OD return of a run (rptODNovi) for its founders or its other employees in a viewer
    // shown without waiting; 0 asks for the run and receives the one chosen. Refused before
    // anything without the firm's enterprise kind, a rate element or the run's minimum wage.
    Q_INVOKABLE void Odstampaj_OD_Novi(int& lngOpId, bool& blnOsnivaci);
    // The earlier layout on rptODNovi: its own 57 lines, amounts unrounded, the differences of a
    // cumulative run only; the viewer waits.
    Q_INVOKABLE void Odstampaj_OD_Stari(int& lngOpId, bool& blnOsnivaci);
    // The variant layout on rptODNovi: its own 66 lines, 7. and 8.x the month less this run,
    // the payee accounts looked up for 11.x and again for 14.x; the viewer does not wait.
    Q_INVOKABLE void Odstampaj_OD_NoviXX(int& lngOpId, bool& blnOsnivaci);
    // Form OD-1 (rptOD1): the wage compensations paid for other payers, the base split per
    // salary between maternity and sick leave over 30 days, contributions at the scheme's
    // rates; 0 asks for the run and receives the one chosen.
    Q_INVOKABLE void Odstampaj_OD_1();
    Q_INVOKABLE void Odstampaj_OD_1(int& Op_Id);
    // Form NZ-1 (rptNZ1, landscape): the run's employees with a wage, at least ten numbered
    // rows, the contributions column capped at the run's rounded totals; 0 asks for the run
    // and receives the one chosen.
    Q_INVOKABLE void Odstampaj_NZ_1();
    Q_INVOKABLE void Odstampaj_NZ_1(int& Op_Id);

    // The yearly PPP return on paper: part I the payer with the recipient count, parts II and
    // III the recipients of a year chosen (employed, paid outside employment), part IV blank.
    Q_INVOKABLE void Odstampaj_PPP_1();
    Q_INVOKABLE void Odstampaj_PPP_2();
    Q_INVOKABLE void Odstampaj_PPP_3();
    Q_INVOKABLE void Odstampaj_PPP_4();
    // Parts II and III as files for electronic filing (code page 1250, CR LF lines); the second
    // names run the same commands.
    Q_INVOKABLE void Odstampaj_PPP_2_Elektronski();
    Q_INVOKABLE void Odstampaj_PPP_2_Elekronski();
    Q_INVOKABLE void Odstampaj_PPP_3_Elektronski();
    Q_INVOKABLE void Odstampaj_PPP_3_Elektonski();
    // The yearly certificate of each income recipient (rptPPP_Pojedinacni) after the script,
    // the year (cancelled: nothing) and the print date (none: today), in the viewer.
    Q_INVOKABLE void Odstampaj_PPP_Pojedinacni();
    // "PIB;owner JMBG;registration number;year;" of the active firm's legal person; the owner's
    // JMBG for subkind 7 with an owner only.
    QString DajZaglavljeZaPPPElektornski(int lngGodina);

    // The sales of a period as text files for outside firms (CR LF lines, code page 1250): the
    // IMS buyers, goods and turnover, and the turnover of the producer whose tax number the
    // system parameter "DADEZARI PIB" holds. A cancelled period or file writes nothing; a
    // fixed-width value that does not fit is refused before the file is written.
    Q_INVOKABLE void NapraviIzvestajZaIMS_Kupci();
    Q_INVOKABLE void NapraviIzvestajZaIMS_Roba();
    Q_INVOKABLE void NapraviIzvestajZaIMS_Promet();
    Q_INVOKABLE void PrikaziIzvestajZaDadezari();

    // Screens opened in a mode: the article categories, the warehouse keeper's stock positions
    // (modal), the book of retail services, stock transfers and internal requisitions without
    // prices.
    Q_INVOKABLE void PrikaziKategorijeRoba();
    Q_INVOKABLE void PrikaziMagacionerskiLager();
    Q_INVOKABLE void PrikaziKEPUZaUslugeUMaloprodaji();
    Q_INVOKABLE void PrikaziPrenosnicuZaMagacionera();
    Q_INVOKABLE void PrikaziInternoTrebovanjeZaMagacionera();
    // The turnover per payment-card kind of a period asked for, in the totals window (modal).
    Q_INVOKABLE void PrikaziPrometPoPlatnimKarticama();
    // Do nothing.
    Q_INVOKABLE void PrikaziGradjevinskiIzvod();
    Q_INVOKABLE void PrikaziPoslatuPostu();
    // The construction statement of an outgoing invoice through the class
    // "clsRadniNalogGradjevinski"; none supplied: "Meni nije definisan".
    Q_INVOKABLE void Odstampaj_Situaciju(int lngZirId);
    // One agent's sales of one article (wholesale and retail periods) into rsLista; 0.
    int ProdajaAkvizitera(int lngFlId, const QDateTime& dtVPOd, const QDateTime& dtVPDo,
                          const QDateTime& dtMLPOd, const QDateTime& dtMLPDo, int lngRobId);

    // The folder of the pay slips' HTML files: "Listici" of section "Plate" of the settings
    // file, by default "HTML/Listici" in the program's data folder.
    static QString FolderListica();

  private:
    friend class clsStampaProba;
    friend class clsStampaProbaOD;
    friend class clsStampaLinijeOD;
    friend class clsStampaBilansi;

    // The lines of the OD form into rsStavkeOD (RedBr, Opis, AOP; amounts and Racun Null); the
    // set is expected closed.
    void NapraviStavkeOD();
    // The line of that number current; none: past the last line.
    void PozicionirajStavkuOD(const QString& strRedBr);
    // Ukupno, S_01 to S_03 (Null as 0) and Racun (trimmed) of one line onto another.
    void KopirajStavkuOD(const QString& strIz, const QString& strU);
    // The column (any letter case) of the line of that number, Null as 0; 0 for an empty set or
    // a missing line. The caller's current line stays current.
    double DajVrednostPoRedBr(RecordSet& rs, const QString& strRedBr, const QString& strKolona);

    // The statement positions (AOP, Iznos_TG, Iznos_PG): the firm's corrections of the year
    // and of the year before added, the first of a key only; rounded to whole thousands unless
    // full amounts; negatives 0.
    void PrimeniIspravkePozicija(RecordSet& rs, int lngGodina, bool blnPuniIznosi);
    // The same for the current row with the given code, the current year only, always rounded.
    void PrimeniIspravkuPozicije(RecordSet& rs, const QString& strAOP, int lngGodina);
    // Every row's amounts in whole thousands (the statements' IznosiUHiljadama; DajIznosTG and
    // DajIznosPG are the two below).
    void PretvoriUHiljade(RecordSet& rs);
    // The amount of the row with that code; the current row stays.
    double DajIznosTGPoAOP(const RecordSet& rs, const QString& strAOP);
    double DajIznosPGPoAOP(const RecordSet& rs, const QString& strAOP);

    // The statement's lines (Grupa, Pozicija, AOP, Napomena, Iznos_TG, Iznos_PG) for the
    // period ending in the statement's year: balances of one grouped read per column,
    // corrections, sums, then thousands unless full amounts.
    RecordSet NapraviBilans(const bilansi::Obrazac& o, const QDateTime& dtOd, const QDateTime& dtDo,
                            bool blnPoDatumuKnjizenja, bool blnPuniIznosi);
    void StampajBilans(const bilansi::Obrazac& o);

    RecordSet rsLista;  // ProdajaAkvizitera's result
    struct SkupListica;
    std::shared_ptr<SkupListica> skup_;  // the open batch of slips
    RecordSet rsStavkeOD;                // the lines of the OD form
};

}  // namespace zorel
