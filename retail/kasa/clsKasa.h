// clsKasa: the bridge from retail receipts to fiscal devices. Every operation composes plain
// text files in the work folder and hands them to the folder the device's own program watches;
// nothing is read back. The command counter lives as long as the object.
#pragma once
#include <QDate>
#include <QObject>
#include <QString>

namespace zorel {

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

    // The text as a device takes it: plain ASCII letters, no comma, quote, "&", "<" or ">".
    static QString OcistiZaKasu(const QString& tekst);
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

    Q_INVOKABLE bool METALINK_Dnevni_Promet();
    Q_INVOKABLE bool METALINK_Zatvaranje_Dana();
    // The period chooser, then 100 with ddmmyy-ddmmyy, also after a cancel; false for WINGS.
    Q_INVOKABLE bool METALINK_PeriodicniPregled();

    // KOM_<id>.txt: the code immediately followed by the text; no pause.
    void EPSON_NapraviCmdFajl(const QString& strKomanda, const QString& strTekst);
    Q_INVOKABLE bool EPSON_Dnevni_Promet();
    Q_INVOKABLE bool EPSON_Zatvaranje_Dana();
    Q_INVOKABLE bool EPSON_PeriodicniPregled();

    // CMD_<id>.DAT: the code and the text, or the code alone in quotes; no pause.
    void HCP_NapraviCmdFajl(const QString& strKomanda, const QString& strTekst,
                            bool blnDrugiParametarNijeTekst = false);
    Q_INVOKABLE bool HCP_Dnevni_Izvestaj();
    Q_INVOKABLE bool HCP_Presek_Stanja();
    Q_INVOKABLE bool HCP_PeriodicniPregled();

    // A date as ddmmyy.
    static QString DanZaKasu(const QDate& dan);

  private:
    bool jeEpson() const;
    // Predaj and advance the counter; "Greska!" on a failure.
    bool predajKomandu(const QString& prefiks, const QString& nastavak, const QString& tekst);
    // 90, then after the day-end rounds 110, then 120; a failed command ends it.
    void zatvoriDan();
    // The chooser's first and last day as ddmmyy, joined by the separator.
    static QString izaberiPeriod(QChar izmedju);
};

}  // namespace zorel
