-- @verzija 1
-- The natural person in full, and the links of children to their parents.
ALTER TABLE Fizicka_Lica ADD COLUMN FL_Sifra VARCHAR(5);
ALTER TABLE Fizicka_Lica ADD COLUMN Fl_Ime_Oca VARCHAR(30);
ALTER TABLE Fizicka_Lica ADD COLUMN Fl_Adresa VARCHAR(50);
ALTER TABLE Fizicka_Lica ADD COLUMN Fl_Broj_LK VARCHAR(15);
ALTER TABLE Fizicka_Lica ADD COLUMN Fl_LBO VARCHAR(11);
ALTER TABLE Fizicka_Lica ADD COLUMN FL_Datum_Rodjenja DATETIME;
ALTER TABLE Fizicka_Lica ADD COLUMN Fl_Telefon VARCHAR(30);
ALTER TABLE Fizicka_Lica ADD COLUMN Fl_Mobilni VARCHAR(30);
ALTER TABLE Fizicka_Lica ADD COLUMN Fl_Email VARCHAR(100);
ALTER TABLE Fizicka_Lica ADD COLUMN FL_Zaposlen LOGICKI;
ALTER TABLE Fizicka_Lica ADD COLUMN Fl_Pol LOGICKI;
ALTER TABLE Fizicka_Lica ADD COLUMN Fl_Bracno_Stanje LOGICKI;
ALTER TABLE Fizicka_Lica ADD COLUMN Fl_Napomena VARCHAR(255);
ALTER TABLE Fizicka_Lica ADD COLUMN Mes_Id INTEGER;
ALTER TABLE Fizicka_Lica ADD COLUMN Ops_Id INTEGER;
ALTER TABLE Fizicka_Lica ADD COLUMN Mz_Id INTEGER;
ALTER TABLE Fizicka_Lica ADD COLUMN Mes_Id_Rodjenja INTEGER;
ALTER TABLE Fizicka_Lica ADD COLUMN Mes_Id_SUP INTEGER;
ALTER TABLE Fizicka_Lica ADD COLUMN Pl_Id_Firma INTEGER;
CREATE INDEX Fizicka_Lica_JMBG ON Fizicka_Lica (Fl_JMBG);
CREATE TABLE Deca (
    Dec_Id @ID@,
    Fl_Id_Roditelj INTEGER NOT NULL,
    Fl_Id_Dete INTEGER NOT NULL
);
CREATE INDEX Deca_Roditelj ON Deca (Fl_Id_Roditelj);
