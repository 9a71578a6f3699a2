target_sources(quillora_core PRIVATE)
