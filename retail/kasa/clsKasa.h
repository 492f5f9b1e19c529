// clsKasa: the bridge from retail receipts to fiscal devices. Every operation composes plain
// text files in the work folder and hands them to the folder the device's own program watches;
// nothing is read back. The command counter lives as long as the object.
#pragma once
#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace zorel {

namespace kasa {
// The period of a fiscal report as its screen chose it; potvrdjen is false after a cancel.
struct Period {
    QDate od;
    QDate doDana;
    bool potvrdjen = true;
};
}  // namespace kasa

class clsKasa : public QObject {
    Q_OBJECT
  public:
    clsKasa() = default;

    int lngBrojKomande = 1;

    // The generic command file CMD_<id>.csv: the code, a comma and the text (quoted unless the
    // flag says it is no text), handed to To; nothing for "EURO". A failure shows "Greska!".
    void NapraviCmdFajl(const QString& strKomanda, const QString& strTekst,
                        bool blnDrugiParametarNijeTekst);
    bool PosaljiKomandu(const QString& strKomanda, const QString& strTekst,
                        bool blnDrugiParametarNijeTekst);

    // "0001" ... "0998" for EPSON, else the time of day as hour, minute, second (9:05:07 is 957).
    QString DajBrojKomande() const;
    void UvecajBrojKomande();
    // The pause after a command: "Loop" rounds, one microsecond each.
    void SacekajOdgovor(const QString& strFajl = QString());

    // The text as a device takes it: plain ASCII letters, no comma, quote, "&", "<" or ">", nor
    // the field separator of the family's records when one is given.
    static QString OcistiZaKasu(const QString& tekst, QChar separator = QChar());
    // The folder and the name joined by exactly one separator.
    static QString Putanja(const QString& folder, const QString& ime);
    // Deletes the regular files directly in the folder; false (nothing deleted) for a folder
    // that is not set, "?" or relative.
    static bool OcistiFolder(const QString& folder);
    // Writes the text in the code page of the files, replacing a file of that name.
    static bool UpisiFajl(const QString& putanja, const QString& tekst);

    // Composes the file in Temp under the name prefix + id + extension and moves it to To; a
    // name still lying in To waits for a new id (or for the device) and else fails.
    bool Predaj(const QString& prefiks, const QString& nastavak, const QString& tekst);
    // The same under a fixed name.
    bool PredajKao(const QString& ime, const QString& tekst);

    // The cash paid in and out at this register and the device's article codes.
    // The new row's id; 0 after an error (reported).
    int Dodaj(const QDate& dtDatum, double dblUplata, double dblIsplata);
    // The balance up to and including the day; 0 on an error.
    double Stanje(const QDate& dtDatum);
    // The article's code at this register's device (a new one assigned when it has none); an
    // empty text on an error.
    QString NadjiSifruNaKasi(const QString& strRobSifra);

    // ---- BMCP32: cmd, cmdZatvaranje, artbrisi and Racun files, by the time of day.
    // False when the file was not handed over ("Greska!").
    bool BMCP32_NapraviCmdFajl(const QString& strKomanda, const QString& strTekst,
                               bool blnDrugiParametarNijeTekst = false);
    Q_INVOKABLE bool BMCP32_Dnevni_Izvestaj();
    Q_INVOKABLE bool BMCP32_Presek_Stanja();
    Q_INVOKABLE bool BMCP32_Dnevni_Promet();
    Q_INVOKABLE bool BMCP32_Zatvaranje_Dana();
    // 40 with the period as dd/mm/yy;dd/mm/yy, also after a cancel.
    bool BMCP32_PeriodicniPregled(const kasa::Period& p);
    Q_INVOKABLE void BMCP32_Automatsko_Zatvaranje();
    // Hands the deletion file over, then deletes this register's device codes.
    Q_INVOKABLE void BMCP32_BrisiArtikle();
    bool BMCP32_Odstampaj_Racun(int lngZimId);
    // A payment amount raised by one hundredth (99.99 is 100, 12.34 is 12.35, 12.5 stays).
    static QString BMCP32_Iznos(double iznos);

    // ---- SC: CMD_, ART_ and Racun_ input files. A command first waits for the register to
    // take what lies in To, then empties To, From and Temp.
    bool SC_NapraviCmdFajl(const QString& strKomanda, const QString& strParametar1 = QString(),
                           const QString& strParametar2 = QString(),
                           const QString& strParametar3 = QString());
    Q_INVOKABLE bool SC_Presek_Stanja();
    Q_INVOKABLE bool SC_Zatvaranje_Dana();
    Q_INVOKABLE bool SC_BrisiSvuRobu();
    Q_INVOKABLE bool SC_DnevniPregled();
    bool SC_PeriodicniPregled(const kasa::Period& p);
    // False when the command was not handed over.
    bool SC_Depozit(double dblIznos);
    // The articles of one receipt's lines, or (0) every article shown at the register.
    bool SC_NapraviArtFajl(int lngZimId);
    bool SC_Odstampaj_Racun(int lngZimId);

    // ---- Kolibri: <code>.sys commands into UKasu, receipts <ordinal>.bon into Bon.
    bool Kolibri_NapraviCmdFajl(const QString& strKomanda, const QString& strTekst,
                                bool blnDrugiParametarNijeTekst = false);
    Q_INVOKABLE bool Kolibri_Presek_Stanja();
    Q_INVOKABLE bool Kolibri_Dnevni_Izvestaj();
    // Not supported: tells so, whatever the period.
    bool Kolibri_PeriodicniPregled(const kasa::Period& p);
    bool Kolibri_Odstampaj_Racun(int lngZimId);

    // ---- EURO: ITEMS.TXT through the transfer program, TPLU.PRS for the loading program.
    bool Handy_PrebaciUFiskalniStampac(int lngZimId);
    Q_INVOKABLE void NapuniKasuEuro();
    // The transfer program's switches for the Online folder.
    static QStringList ArgumentiPrenosa(const QString& strOnline);

    Q_INVOKABLE bool METALINK_Dnevni_Promet();
    Q_INVOKABLE bool METALINK_Zatvaranje_Dana();
    // 100 with the period as ddmmyy-ddmmyy, also after a cancel; false for WINGS.
    bool METALINK_PeriodicniPregled(const kasa::Period& p);

    // KOM_<id>.txt: the code immediately followed by the text; no pause. False when it was not
    // handed over ("Greska!").
    bool EPSON_NapraviCmdFajl(const QString& strKomanda, const QString& strTekst);
    Q_INVOKABLE bool EPSON_Dnevni_Promet();
    Q_INVOKABLE bool EPSON_Zatvaranje_Dana();
    bool EPSON_PeriodicniPregled(const kasa::Period& p);

    // CMD_<id>.DAT: the code and the text, or the code alone in quotes; no pause.
    void HCP_NapraviCmdFajl(const QString& strKomanda, const QString& strTekst,
                            bool blnDrugiParametarNijeTekst = false);
    Q_INVOKABLE bool HCP_Dnevni_Izvestaj();
    Q_INVOKABLE bool HCP_Presek_Stanja();
    bool HCP_PeriodicniPregled(const kasa::Period& p);

    // A date as ddmmyy.
    static QString DanZaKasu(const QDate& dan);

    // A number as the devices take it: the whole part (a minus in front for a negative number),
    // ".", the decimal digits of DajDecimale to `mesta` places cut to `cifara` (all when 0);
    // the whole part alone when `ceoNa` is set and the number rounded to that many places is
    // whole.
    static QString BrojZaKasu(double broj, int mesta, int cifara = 0, int ceoNa = 0);
    // The leading digits of an article code as a number ("0012" is 12, "A12" is 0).
    static QString BrojArtikla(const QString& sifra);

    // The receipts: true when every file of the receipt was handed over; GALEB, EPSON and HCP
    // then mark the receipt printed. A file not handed over shows "Greska!" and gives false.
    bool METALINK_Odstampaj_Racun(int lngZimId);
    bool EPSON_Odstampaj_Racun(int lngZimId);
    bool HCP_Odstampaj_Racun(int lngZimId);
    // Racun_<ordinal>.wng in Temp; false for another device type, a receipt without lines or
    // without a non-zero payment, and when the file could not be written.
    bool Wings_Fiskalni_Isecak(int lngZimId);

    // fi<id><sufiks>.txt: the code immediately followed by the text; no pause.
    void EPSON_NapraviFiFajl(const QString& strKomanda, const QString& strTekst,
                             const QString& strSufiks);

    // The WINGS files in Temp, of one kind replacing one another; "Greska!" for another device
    // type or a file not written. The period report only for a confirmed period.
    Q_INVOKABLE void Wings_PresekStanja();
    Q_INVOKABLE void Wings_ZatvaranjeDana();
    void Wings_PeriodicniPregled(const kasa::Period& p);
    // False when the file was not written ("Greska!").
    bool Wings_Depozit(const QString& strDepozit);
    void Wings_Displej(const QString& strTekst);

    // The device type is WINGS, in any case.
    bool jeWings() const;

  private:
    bool predajFajl(const std::function<QString()>& ime, const QString& tekst);
    // Waits (bounded) until To holds no file; false when one is still there.
    bool sacekajPreuzimanje();
    bool jeEpson() const;
    // A WINGS file written straight into Temp.
    bool upisiWings(const QString& ime, const QString& tekst) const;
    bool wingsIzvestaj(const QString& ime, const QString& tekst);
    // Hands one file of a receipt over and pauses; the counter advances when asked.
    bool predajDeoRacuna(const QString& prefiks, const QString& nastavak, const QString& tekst,
                         bool uvecaj);
    // Predaj and advance the counter; "Greska!" on a failure.
    bool predajKomandu(const QString& prefiks, const QString& nastavak, const QString& tekst);
    // 90, then after the day-end rounds 110, then 120; a failed command ends it.
    void zatvoriDan();
    // The period's first and last day in the format, joined by the separator.
    static QString period(const kasa::Period& p, QChar izmedju,
                          const QString& format = QStringLiteral("ddMMyy"));
};

}  // namespace zorel
