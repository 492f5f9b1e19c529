-- @verzija 1
CREATE TABLE Parametri (
    Par_Id @ID@,
    Par_Naziv VARCHAR(50) NOT NULL,
    Par_Vrednost VARCHAR(250)
);
-- @verzija 2
-- The document kinds whose repeated numbers a user with the service right has been told of.
CREATE TABLE Ponovljeni_Brojevi (
    Pb_Vrsta VARCHAR(20) NOT NULL PRIMARY KEY
);
