// clsStampa: the printing class of the statutory forms, reached through the dispatcher (its
// argument-less members, a run or salary of 0 asking for it) or called with an id. The payroll
// prints follow one pattern (payroll/stampa/ObrazacStampe.h); a failure inside a print ends it
// and is reported once. It also opens the interest register and the voucher cash desk.
#pragma once
#include <QObject>
#include <QString>
#include <functional>

namespace zorel {
class RecordSet;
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
    // The folder of the pay slips' HTML files: "Listici" of section "Plate" of the settings
    // file, by default "HTML/Listici" in the program's data folder.
    static QString FolderListica();
};

}  // namespace zorel
