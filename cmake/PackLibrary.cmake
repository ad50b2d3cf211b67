# qv_pack_library(TARGET OUTPUT out.dll FILES file...) packs data files into
# a PE library; filled in with the resource-library reader.
