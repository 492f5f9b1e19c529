// The file dialogs: Izb_Fajla chooses an existing file, Izb_Fajla_Novog names a new one. Both
// show a drive list, a folder list and the full path; the path is the folder, the separator
// and the file name, with a doubled separator reduced to one (a drive root as folder); a typed
// absolute path is the path itself.
#pragma once
#include "ui/dijalozi/IzbDijalog.h"
#include "ui/dijalozi/Izbori.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;

namespace zorel {

class IzbFajlaOsnova : public IzbDijalog {
    Q_OBJECT
  public:
    QString folder() const { return folder_; }
    QString punPut() const;
    // Moves the folder list (and the file list) to the folder; false when it cannot be read.
    bool postaviFolder(const QString& folder);

  protected:
    IzbFajlaOsnova(const QString& ime, QWidget* parent);
    virtual QString imeFajla() const = 0;
    virtual void promenjenFolder() {}
    void osveziPut();
    // Opens on the folder, else on the documents folder (never on the program's or the root).
    void otvoriPocetni(const QString& folder);

    QGridLayout* mreza_;
    QPushButton* cmdFlopi_;
    QPushButton* cmdIzlaz_;

  private:
    QComboBox* drv_;
    QListWidget* direktorijumi_;
    QLabel* lblPut_;
    QString folder_;
};

class Izb_Fajla : public IzbFajlaOsnova {
    Q_OBJECT
  public:
    explicit Izb_Fajla(izbori::Fajla& stanje = izbori::fajla(), QWidget* parent = nullptr);

  protected:
    void pripremi() override;
    QString imeFajla() const override;
    void promenjenFolder() override;

  private:
    izbori::Fajla& s_;
    QListWidget* fajlovi_;
    QStringList obrasci_;
};

class Izb_Fajla_Novog : public IzbFajlaOsnova {
    Q_OBJECT
  public:
    explicit Izb_Fajla_Novog(izbori::FajlaNovog& stanje = izbori::fajlaNovog(),
                             QWidget* parent = nullptr);

  protected:
    void pripremi() override;
    QString imeFajla() const override;

  private:
    izbori::FajlaNovog& s_;
    QLineEdit* txtFajl_;
};

}  // namespace zorel
