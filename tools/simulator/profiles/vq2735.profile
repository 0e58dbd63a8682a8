# Installation tester of the text family, protocol generation 3 (number after ";").
family = text
generation = 3
family_code = 51
name = INSTALLATION TESTER
model = VQ 2735
fw = 2.14
hw = 1.02-QL
serial = 15230417
firm = Elektro Vermeulen_Dorpsstraat 12
user = J. de Boer
doc_version = 3
cal_date = 12.03.2025
levels = 3
crc = 1
records = vq2735.records
names = vq2735.names
modules = vq2735.modules
