# Generation-3 installation tester with four-level addresses ("P2"), its own
# names of structure items ("S2"), version and date lines, check values on
# every line, and results in the instrument's own function codes (family 51).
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
levels = 4
crc = 1
crc_lines = F,S,P,D,V,A
records = download-gen3.records
names = download-gen3.names
