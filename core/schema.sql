-- @verzija 1
CREATE TABLE Parametri (
    Par_Id @ID@,
    Par_Naziv VARCHAR(50) NOT NULL,
    Par_Vrednost VARCHAR(250)
);
