/*
 * Implements two file dialogs on a common base that handles the drives, the folder list and the
 * full path. Every move goes through postaviFolder, which checks the folder, refills the lists,
 * lets the derived class react through promenjenFolder and then redraws the path. The derived
 * classes supply the file name through imeFajla, one from a list and the other from a text field.
 * Their pripremi opens the first folder, and the buttons write the outcome into the shared state
 * object.
 */
#include "ui/dijalozi/Izb_Fajla.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace zorel {
namespace {

const QString kGore = QStringLiteral("..");

// cleanPath resolves "." and ".." parts and repeated slashes before the separators become those of
// the platform.
QString nativno(const QString& put) { return QDir::toNativeSeparators(QDir::cleanPath(put)); }

// Workbooks are written as .xlsx: an Excel pattern or extension offers it.
QStringList obrasciFajlova(const QString& nastavak) {
    // The newer pattern goes ahead of the old one: "*.xls;*.pdf" yields "*.xlsx", "*.xls",
    // "*.pdf". An empty input ends up as "*".
    QStringList r;
    for (const QString& o : nastavak.split(u';', Qt::SkipEmptyParts)) {
        const QString t = o.trimmed();
        if (t.compare(QStringLiteral("*.xls"), Qt::CaseInsensitive) == 0)
            r << QStringLiteral("*.xlsx");
        r << t;
    }
    if (r.isEmpty()) r << QStringLiteral("*.*");
    // As a glob, "*.*" demands a dot in the name, so it is widened to "*" to list files without an
    // extension too.
    for (QString& o : r)
        if (o == QStringLiteral("*.*")) o = QStringLiteral("*");
    return r;
}

QLabel* labela(const char* tekst, QWidget* roditelj) {
    return new QLabel(QString::fromLatin1(tekst), roditelj);
}

}  // namespace

IzbFajlaOsnova::IzbFajlaOsnova(const QString& ime, QWidget* parent)
    : IzbDijalog(ime, QStringLiteral(" Izbor fajla"), parent),
      mreza_(new QGridLayout(this)),
      drv_(new QComboBox(this)),
      direktorijumi_(new QListWidget(this)),
      lblPut_(new QLabel(this)) {
    drv_->setObjectName(QStringLiteral("drv"));
    for (const QFileInfo& d : QDir::drives())
        drv_->addItem(QDir::toNativeSeparators(d.absoluteFilePath()));
    direktorijumi_->setObjectName(QStringLiteral("Direktorijumi"));
    lblPut_->setObjectName(QStringLiteral("lblPut"));
    lblPut_->setTextFormat(Qt::PlainText);
    cmdFlopi_ = dugme(QStringLiteral("cmdFlopi"), QStringLiteral("Odabir fajla"));
    cmdIzlaz_ = dugme(QStringLiteral("cmdIzlaz"), QStringLiteral("Izlaz"));
    cmdFlopi_->setDefault(true);

    mreza_->addWidget(labela("Drajv:", this), 0, 0);
    mreza_->addWidget(drv_, 1, 0);
    mreza_->addWidget(labela("Direktorijum:", this), 2, 0);
    mreza_->addWidget(direktorijumi_, 3, 0);
    mreza_->addWidget(labela("Ceo put:", this), 4, 0, 1, 2);
    mreza_->addWidget(lblPut_, 5, 0, 1, 2);
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdFlopi_);
    dugmad->addWidget(cmdIzlaz_);
    mreza_->addLayout(dugmad, 6, 0, 1, 2);
    resize(520, 360);

    // activated fires only on a user's choice, so the setCurrentIndex call in postaviFolder does
    // not come back here. The second postaviFolder call returns the combo box to the drive of the
    // current folder.
    connect(drv_, &QComboBox::activated, this, [this](int i) {
        // A drive that cannot be read is ignored.
        if (!postaviFolder(drv_->itemText(i))) postaviFolder(folder_);
    });
    connect(direktorijumi_, &QListWidget::itemActivated, this, [this](QListWidgetItem* stavka) {
        // The text is copied because postaviFolder clears the list and thereby deletes this item.
        const QString ime = stavka->text();
        postaviFolder(ime == kGore ? QFileInfo(folder_).dir().absolutePath()
                                   : QDir(folder_).absoluteFilePath(ime));
    });
}

bool IzbFajlaOsnova::postaviFolder(const QString& folder) {
    const QDir dir(folder);
    // This check precedes every change, so a false result leaves the folder, the lists and the
    // path as they were.
    if (!dir.exists() || !dir.isReadable()) return false;
    folder_ = nativno(dir.absolutePath());
    direktorijumi_->clear();
    // A root has no parent, so it gets no ".." entry.
    if (!dir.isRoot()) direktorijumi_->addItem(kGore);
    direktorijumi_->addItems(
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    // The drive is the longest drive path the folder starts with.
    int d = -1;
    for (int i = 0; i < drv_->count(); ++i) {
        const QString k = drv_->itemText(i);
        if (folder_.startsWith(k, Qt::CaseInsensitive) &&
            (d < 0 || k.size() > drv_->itemText(d).size()))
            d = i;
    }
    // When no drive path matches, d is still -1 and the combo box keeps its selection.
    if (d >= 0) drv_->setCurrentIndex(d);
    // The file list must be refilled before the path is redrawn, since punPut takes the file name
    // from the derived class.
    promenjenFolder();
    osveziPut();
    return true;
}

// PocetniFolder only makes sure the folder exists, while postaviFolder also needs it readable; the
// home folder and then the root are tried when that fails.
void IzbFajlaOsnova::otvoriPocetni(const QString& folder) {
    if (!postaviFolder(izbori::PocetniFolder(folder)) && !postaviFolder(QDir::homePath()))
        postaviFolder(QDir::rootPath());
}

QString IzbFajlaOsnova::punPut() const {
    const QString sep = QDir::separator();
    // A typed absolute path names the file itself; a relative one is under the folder.
    const QString ime = imeFajla().trimmed();
    if (!ime.isEmpty() && QDir::isAbsolutePath(QDir::fromNativeSeparators(ime)))
        return nativno(QDir::fromNativeSeparators(ime));
    // With "C:\" as the folder and "a.txt" as the name this gives "C:\\a.txt", which the loop
    // turns into "C:\a.txt". It repeats because one pass over three separators in a row still
    // leaves two.
    QString put = folder_ + sep + imeFajla();
    const QString dvostruki = sep + sep;
    while (put.contains(dvostruki)) put.replace(dvostruki, sep);
    return put;
}

void IzbFajlaOsnova::osveziPut() { lblPut_->setText(punPut()); }

Izb_Fajla::Izb_Fajla(izbori::Fajla& stanje, QWidget* parent)
    : IzbFajlaOsnova(QStringLiteral("Izb_Fajla"), parent),
      s_(stanje),
      fajlovi_(new QListWidget(this)) {
    fajlovi_->setObjectName(QStringLiteral("Fajlovi"));
    mreza_->addWidget(labela("Fajlovi:", this), 2, 1);
    mreza_->addWidget(fajlovi_, 3, 1);
    connect(fajlovi_, &QListWidget::currentRowChanged, this, [this] { osveziPut(); });
    connect(cmdFlopi_, &QPushButton::clicked, this, [this] {
        s_.Path = punPut();
        s_.blnIzbor = true;
        accept();
    });
    connect(cmdIzlaz_, &QPushButton::clicked, this, [this] {
        s_.Path.clear();
        s_.blnIzbor = false;
        reject();
    });
}

void Izb_Fajla::pripremi() {
    // The patterns must be ready before otvoriPocetni, which reaches promenjenFolder and filters
    // the files with them.
    obrasci_ = obrasciFajlova(s_.strNastavak);
    s_.blnIzbor = false;
    otvoriPocetni(s_.IniPath);
}

QString Izb_Fajla::imeFajla() const {
    const QListWidgetItem* i = fajlovi_->currentItem();
    return i ? i->text() : QString();
}

void Izb_Fajla::promenjenFolder() {
    // Clearing and refilling would otherwise redraw the path at each change of row; postaviFolder
    // does it once afterwards.
    const QSignalBlocker b(fajlovi_);
    fajlovi_->clear();
    fajlovi_->addItems(
        QDir(folder()).entryList(obrasci_, QDir::Files, QDir::Name | QDir::IgnoreCase));
    // The first file is preselected, so the path names a file as soon as the folder opens.
    if (fajlovi_->count() > 0) fajlovi_->setCurrentRow(0);
}

Izb_Fajla_Novog::Izb_Fajla_Novog(izbori::FajlaNovog& stanje, QWidget* parent)
    : IzbFajlaOsnova(QStringLiteral("Izb_Fajla_Novog"), parent),
      s_(stanje),
      txtFajl_(new QLineEdit(this)) {
    txtFajl_->setObjectName(QStringLiteral("txtFajl"));
    txtFajl_->setText(QStringLiteral("Novi.txt"));
    mreza_->addWidget(labela("Naziv fajla:", this), 2, 1);
    mreza_->addWidget(txtFajl_, 3, 1, Qt::AlignTop);
    connect(txtFajl_, &QLineEdit::textChanged, this, [this] { osveziPut(); });
    connect(cmdFlopi_, &QPushButton::clicked, this, [this] {
        // A path without a file name names no new file.
        if (imeFajla().trimmed().isEmpty()) return;
        s_.Path = punPut();
        accept();
    });
    connect(cmdIzlaz_, &QPushButton::clicked, this, [this] {
        // An empty Path is how this dialog reports a cancel, as it sets no separate flag.
        s_.Path.clear();
        reject();
    });
}

void Izb_Fajla_Novog::pripremi() {
    QString nastavak = s_.strNastavak;
    // Dots go first so that ".xls" and "xls" compare alike. With strIniIme "Plan" either one gives
    // "Plan.xlsx"; with both fields empty the name is "Novi.txt".
    nastavak.remove(QLatin1Char('.'));
    if (nastavak.compare(QStringLiteral("xls"), Qt::CaseInsensitive) == 0)
        nastavak = QStringLiteral("xlsx");
    const QString ime = s_.strIniIme.isEmpty() ? QStringLiteral("Novi") : s_.strIniIme;
    txtFajl_->setText(ime + QLatin1Char('.') +
                      (nastavak.isEmpty() ? QStringLiteral("txt") : nastavak));
    otvoriPocetni(s_.strIniPath);
}

QString Izb_Fajla_Novog::imeFajla() const { return txtFajl_->text(); }

}  // namespace zorel
