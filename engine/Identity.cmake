# Who the plug-in says it is. Hosts find a saved project's plug-in by the two codes and the
# identifier, so those must never change.

set(LOWTIDE_PRODUCT_NAME        "ZEF Low-Tide")
set(LOWTIDE_VERSION             1.0.0)
set(LOWTIDE_MANUFACTURER        "Quorvel Audio International")  # as the host lists it
set(LOWTIDE_MANUFACTURER_CODE   Manu)
set(LOWTIDE_PRODUCT_CODE        TKNQ)
set(LOWTIDE_EFFECT_IDENTIFIER   com.QuorvelAudio.ZEFLowTide)
set(LOWTIDE_CATEGORY            None)
set(LOWTIDE_CHANNELS            "{2,2}")                        # stereo in, stereo out, nothing else

# The version record, which Windows shows among the module's file properties.
set(LOWTIDE_COMPANY             "Quorvel Audio")
set(LOWTIDE_LEGAL_NOTICE        "Copyright (c) ${LOWTIDE_COMPANY}")
