#include "core/KlijentIni.h"

#include "core/modOpsti.h"
#include "data/RecordSet.h"

#include <QFileInfo>

namespace zorel {
namespace {

const QString kNije = QStringLiteral("?");

// A whole number, or 0 for any other text ("?" included).
int ceoBroj(const QString& tekst) {
    bool ok = false;
    const int n = tekst.toInt(&ok);
    return ok ? n : 0;
}

// "0" is false, any other number true; a text that is no truth value leaves the default.
bool istina(const QString& tekst, bool podrazumevano) {
    bool ok = false;
    const double n = tekst.toDouble(&ok);
    if (ok) return n != 0;
    if (tekst.compare(u"True", Qt::CaseInsensitive) == 0) return true;
    if (tekst.compare(u"False", Qt::CaseInsensitive) == 0) return false;
    return podrazumevano;
}

}  // namespace

KlijentPodesavanja ProcitajKlijentIni(const QString& iniFajl, const QString& programFolder,
                                      QChar separator) {
    const auto citaj = [&](const char* sekcija, const char* kljuc, const QString& podrazumevano) {
        return modOpsti::CitajIni(iniFajl, QString::fromLatin1(sekcija), QString::fromLatin1(kljuc),
                                  podrazumevano);
    };
    const QString sep(separator);
    // The installation root: the program folder without its "Aplikacija" level.
    const QString koren =
        QString(programFolder).remove(sep + QStringLiteral("Aplikacija"), Qt::CaseSensitive);
    const auto folder = [&](const QString& put) -> QString {
        return koren + sep + QString(put).replace(u'/', separator) + sep;
    };

    KlijentPodesavanja k;
    k.strJezik = citaj("Klijent", "Jezik", k.strJezik);
    k.strPratilac = citaj("Klijent", "Pratilac", k.strPratilac);

    k.strBazaIme = citaj("Baza", "Ime", kNije);
    k.strBazaServer = citaj("Baza", "Server", kNije);
    k.strServerZaPrenos = citaj("Baza", "ServerZaPrenos", kNije);
    k.strImeZaPrenos = citaj("Baza", "ImeZaPrenos", QString());
    k.strKonString = citaj("Baza", "KonString", kNije);
    k.strKonStringZaIzvod = citaj("Baza", "KonStringZaIzvod", kNije);
    k.strBekapPath = citaj("Baza", "Bekap", kNije);

    k.strKonStringZaIzbor = citaj("VPN", "KonStringZaIzbor", QString());
    k.blnVPNKlijent = istina(citaj("VPN", "VPNKlijent", QStringLiteral("0")), false);

    k.strAccessPath = citaj("Access", "DirPath", kNije);
    k.strWordPath = citaj("Word", "DirPath", kNije);
    k.strExcelPath = citaj("Excel", "DirPath", kNije);
    k.strSlikePath = citaj("Slike", "DirPath", kNije);
    k.strCSVPath = citaj("CSV", "DirPath", kNije);
    k.strHalkomNalozi = citaj("E-Bank", "Halkom_Nalozi", kNije);
    k.strHalkomIzvodi = citaj("E-Bank", "Halkom_Izvodi", kNije);

    if (k.strAccessPath.size() < 5) k.strAccessPath = folder(QStringLiteral("Access"));
    if (k.strWordPath == kNije) k.strWordPath = folder(QStringLiteral("Word"));
    if (k.strExcelPath == kNije) k.strExcelPath = folder(QStringLiteral("Excel"));
    if (k.strSlikePath == kNije) k.strSlikePath = folder(QStringLiteral("Slike"));
    if (k.strCSVPath == kNije) k.strCSVPath = folder(QStringLiteral("CSV"));
    if (k.strHalkomNalozi == kNije) k.strHalkomNalozi = folder(QStringLiteral("Halkom/Nalozi"));
    if (k.strHalkomIzvodi == kNije) k.strHalkomIzvodi = folder(QStringLiteral("Halkom/Izvodi"));

    k.strFiskalPath = citaj("Fiskal", "Fiskal", folder(QStringLiteral("Fiskal")));
    k.strFiskalFrom = citaj("Fiskal", "From", kNije);
    k.strFiskalTo = citaj("Fiskal", "To", kNije);
    k.strFiskalTemp = citaj("Fiskal", "Temp", kNije);
    k.lngFiskalLoop = ceoBroj(citaj("Fiskal", "Loop", kNije));
    k.lngFiskalSekundi = ceoBroj(citaj("Fiskal", "Sekundi", kNije));
    k.lngKasId = ceoBroj(citaj("Fiskal", "Kas_Id", kNije));
    k.lngZlgRedBr = ceoBroj(citaj("Fiskal", "Lager", QStringLiteral("0")));
    k.strTxtAlpha = citaj("Fiskal", "TxtAlpha", kNije);
    k.strFiskalOnline = citaj("Fiskal", "Online", kNije);
    k.strEuroPrenos = citaj("Fiskal", "EuroPrenos", k.strEuroPrenos);
    k.strEuroPunjenje = citaj("Fiskal", "EuroPunjenje", k.strEuroPunjenje);
    k.strTipKase = citaj("Fiskal", "Tip_Kase", k.strTipKase);
    k.strFiskalGalebFrom = citaj("Fiskal", "Galeb_From", k.strFiskalGalebFrom);
    k.strSkenerPort = citaj("Fiskal", "Skener", QString());
    k.strFiskalLozinka = citaj("Fiskal", "Lozinka", QString());
    k.strFiskalOperater = citaj("Fiskal", "Operater", QString());
    // The cash register's exchange file, with the native separator.
    k.strKasaUvozAccess = citaj("Fiskal", "Uvoz_Access", k.strKasaUvozAccess);
    k.strKasaUvozAccess.replace(u'\\', separator).replace(u'/', separator);

    if (k.strTipKase == u"SC") {
        for (QString* put : {&k.strFiskalTo, &k.strFiskalFrom, &k.strFiskalTemp})
            if (!put->endsWith(separator)) put->append(separator);
    }
    return k;
}

QString PomocniFajl(const QString& programFolder, QChar separator) {
    const QString fajl =
        QString(programFolder).replace(QStringLiteral("Aplikacija"), QStringLiteral("Uputstvo")) +
        separator + QStringLiteral("Uputstvo.chm");
    return QFileInfo(fajl).isFile() ? fajl : QString();
}

}  // namespace zorel
